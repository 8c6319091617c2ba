#pragma once

#include <string>

namespace currentGame {

class Unit;

/// A special rule of one unit in a hex battle. It overrides the moments of the turn that it cares about.
class ISpecialAbility {
public:
    explicit ISpecialAbility(Unit& unit) : _unit(unit) {}
    virtual ~ISpecialAbility() = default;

    virtual void unitHasStartedTurn() {}
    virtual void unitHasMoved() {}
    virtual void unitHasEndedTurn() {}
    virtual void unitHasAttacked() {}
    /// Runs once as the owner's turn starts, before the unit's own does.
    virtual void executeAbility() {}
    /// The description for the player.
    virtual std::string toString() const = 0;

protected:
    Unit& _unit;
};

}  // namespace currentGame
