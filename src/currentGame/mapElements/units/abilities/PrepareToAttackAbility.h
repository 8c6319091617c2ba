#pragma once

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"

namespace currentGame {

/// Keeps a unit from attacking in a turn in which it has moved.
class PrepareToAttackAbility : public ISpecialAbility {
public:
    using ISpecialAbility::ISpecialAbility;

    void unitHasMoved() override;
    void unitHasEndedTurn() override;
    std::string toString() const override { return "If moved, needs one turn to aim"; }
};

}  // namespace currentGame
