/*
 * Draws the player's organization timer as a ring and disables the fast-timer button while the
 * tutorial locks it or the timer is full.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_BattleTimerController.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/states/controllers/stateStrategicMap/TutorialLock.h"
#include "platform/toolkit/containers/SpriteContainer.h"

namespace currentGame {

StateStrategicMap_BattleTimerController::StateStrategicMap_BattleTimerController(
    const FactionMember& player, platform::toolkit::Component& layoutRoot)
    : _timer(player.strategicInfo->get_actionTimer()), _fastTimerButton(layoutRoot.require("FastTimerButton")) {
    layoutRoot.require<platform::toolkit::SpriteContainer>("OrganizationTimerContainer")
        .set_sprite(_organizationTimerMc.get_view());
    // The end of a lock does not enable the button if the timer is full by then. The callback
    // captures this, so its handle is kept as a member.
    _tutorialLock =
        lockDuringTutorial([this](bool locked) { _fastTimerButton.set_disabled(locked || isFullyOrganized()); });
}

void StateStrategicMap_BattleTimerController::update(bool allConquered) {
    _organizationTimerMc.update(_timer, allConquered);
    // Only disables: enabling the button here would override the tutorial's lock.
    if (isFullyOrganized()) _fastTimerButton.set_disabled(true);
}

bool StateStrategicMap_BattleTimerController::isFullyOrganized() const {
    return _timer.get_progress() >= 1;
}

}  // namespace currentGame
