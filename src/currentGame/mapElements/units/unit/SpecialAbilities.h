#pragma once

#include <memory>
#include <string>
#include <vector>

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// The abilities that a unit's row names, to which it passes on the moments of its turn.
class SpecialAbilities {
public:
    /// A name that is no ability fails the row.
    SpecialAbilities(Unit& unit, const varesk::CSVRow& row);

    void unitHasStartedTurn() { tellAll(&ISpecialAbility::unitHasStartedTurn); }
    void unitHasMoved() { tellAll(&ISpecialAbility::unitHasMoved); }
    void unitHasEndedTurn() { tellAll(&ISpecialAbility::unitHasEndedTurn); }
    void unitHasAttacked() { tellAll(&ISpecialAbility::unitHasAttacked); }
    void execute() { tellAll(&ISpecialAbility::executeAbility); }

    /// The abilities' descriptions.
    std::vector<std::string> toArrayString() const;
    bool get_canCaptureBuildings() const { return _canCaptureBuildings; }

private:
    void tellAll(void (ISpecialAbility::*notification)());

    std::vector<std::unique_ptr<ISpecialAbility>> _specialAbilities;
    bool _canCaptureBuildings = false;
};

}  // namespace currentGame
