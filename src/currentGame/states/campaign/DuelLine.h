#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Scope.h"

namespace platform {
class MouseEvent;
class Sprite;
}  // namespace platform

namespace currentGame {

class FactionMember;
class Unit;

/// One side of a duel: the units that wait at the edge of the field, front first, and the one that fights in its
/// middle.
class DuelLine {
public:
    enum class Side { LEFT, RIGHT };

    /// What to do when the pointer enters and leaves a living unit.
    struct Hover {
        std::function<void(const Unit&, const platform::MouseEvent&)> over;
        std::function<void()> out;
    };

    DuelLine(const FactionMember& member, Side side, std::shared_ptr<platform::Sprite> field, Hover hover);

    /// Replaces the line with a new draw from the member's army.
    void drawUnits();
    /// Unless there is a fighter, the front unit becomes it.
    void chooseFighter();
    void sendFighterForward();
    /// Starts the fighter's blow at the enemy's.
    void strike(DuelLine& enemy, double attackMultiplier, double defenseMultiplier);
    /// Gives a dead fighter up, for the caller to release; null while it lives. Its figure stays to finish its fall.
    std::shared_ptr<Unit> takeFallen();
    /// Releases the fighter and the waiting units.
    void destroy();

    /// Null before the fight, and when the line is used up.
    Unit* get_fighter() const { return _fighter.get(); }
    const std::deque<std::shared_ptr<Unit>>& get_waiting() const { return _waiting; }

private:
    void initUnits();
    /// The x that lies `distance` from the middle of the screen on this line's side.
    double fromMiddle(double distance) const;

    const FactionMember& _member;
    const Side _side;
    const std::shared_ptr<platform::Sprite> _field;
    const Hover _hover;
    std::deque<std::shared_ptr<Unit>> _waiting;
    std::shared_ptr<Unit> _fighter;
    std::map<const Unit*, platform::Scope> _hoverListeners;
};

}  // namespace currentGame
