#pragma once

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"

namespace currentGame {

/// Takes the building on which the unit starts its turn, with the deploy points that it gives.
class CaptureCityAbility : public ISpecialAbility {
public:
    using ISpecialAbility::ISpecialAbility;

    void executeAbility() override;
    std::string toString() const override { return "Can capture buildings"; }
};

}  // namespace currentGame
