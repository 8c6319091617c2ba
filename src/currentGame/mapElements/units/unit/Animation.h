#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ScopedHandle.h"
#include "varesk/config/CSVRow.h"

namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

class Unit;

/// A unit's picture: its figure and the small health panel beside it. Until `skin` there is nothing to show, and the
/// calls that would animate it do nothing.
class Animation {
public:
    using ArmaturePtr = std::shared_ptr<varesk::skeletal::Armature>;

    Animation(Unit& owner, const varesk::CSVRow& row);

    /// Builds the picture in a member's colour, in place of an earlier one, and returns the figure.
    ArmaturePtr skin(const std::string& color, bool faceLeft);

    void play(const std::string& movement);
    /// Lights the panel's background while the unit has its turn.
    void showActive(bool active);
    void showHealth(double health);
    void showHealthPanel(bool visible);

    /// Swings, then runs `onComplete`, which may be empty. Without a picture the swing takes no time.
    void attack(std::function<void()> onComplete);
    /// Falls, then destroys the unit.
    void die();
    void destroy();

    /// False only during a swing. Whoever sees it true also sees what the swing's callback did.
    bool attackEnded = true;

private:
    void endAttack();
    /// Forgets a swing under way, whose blow then never lands.
    void dropAttack();

    Unit& _owner;
    std::string _armatureName;
    ArmaturePtr _armature;
    ArmaturePtr _healthPanel;
    std::function<void()> _onAttackComplete;
    platform::ScopedHandle _completeListener;
};

}  // namespace currentGame
