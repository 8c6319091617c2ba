/*
 * Runs the realm under the map. `init` subscribes to attacks and to the player's pause and resume
 * events and starts the organization timers; the first unpaused `update` opens the map, later ones
 * advance the members one by one. An attack by a computer member stops the timers and then splits:
 * against another computer member it is simulated after a delay, against the player it becomes a
 * duel after a warning. `_pendingDefence` links the warning to `beginDefence`, which either the
 * delay or a switch to the background may call first.
 */
#include "currentGame/states/campaign/StateStrategicBackground.h"

#include <algorithm>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/PlayerEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/notifications/LocalNotification.h"
#include "currentGame/states/campaign/SimulatedBattle.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "varesk/facades/LocalNotificationsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

// A kill, a crash or a power cut costs at most about this much play.
constexpr std::int64_t AUTOSAVE_MILLISECONDS = 30'000;
constexpr double SIMULATED_BATTLE_SECONDS = 3;
constexpr double UNDER_ATTACK_SECONDS = 2;
// A player who has only just left is not called back at once.
constexpr double MIN_ORGANIZATION_REMINDER_SECONDS = 900;
constexpr double MIN_QUEUE_REMINDER_SECONDS = 300;

// Members without a director are passed over, so `stopAll`, `startAll` and `resumeAll` handle the
// player's own timer separately.
void forEveryDirector(void (AIDirector::*operation)()) {
    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        if (const auto& director = member->strategicInfo->aiDirector) (*director.*operation)();
    }
}

}  // namespace

StateStrategicBackground::StateStrategicBackground(FactionMember& player, const Scenario& scenario, bool showSummary,
                                                   bool askForRating)
    : _player(player), _scenario(scenario), _showSummary(showSummary), _askForRating(askForRating) {
    // Entering a realm ends any duel or invasion on record. The change is only in memory until the
    // next save.
    GameState& record = GameState::current();
    record.battleInProgress.reset();
    record.invadingFromScenario.reset();
}

void StateStrategicBackground::init(const std::shared_ptr<platform::Sprite>& container) {
    State::init(container);
    _scope += AIDirector::eventDispatcher().addEventListener<StrategicAttackEvent>(
        AIDirector::EVENT_STRATEGIC_ATTACK, [this](const StrategicAttackEvent& attack) { onAttack(attack); });
    _scope += _player.eventDispatcher.addEventListener(PlayerEvent::PAUSE_UI, [this] { onPause(); });
    _scope += _player.eventDispatcher.addEventListener(PlayerEvent::RESUME_UI, [this] { onResume(); });
    _continueUpdatingWhileInStack = true;
    startAll();
    resumeAll();
}

int StateStrategicBackground::update() {
    // Also while a pop-up holds the game: what was done there must not wait for the next save either.
    if (platform::runTime() - varesk::GameStateManager::get_instance().get_lastSaveTime() >= AUTOSAVE_MILLISECONDS) {
        GameStateController::get_instance().saveInBackground();
    }
    // Either pause holds back the map's creation and the members alike; `StateSendUnitsToScenario`
    // sets the second one while it is open.
    if (inPause() || GameController::get_instance().get_paused()) return CONTINUE;
    // Made once and returned as the next state; the pointer is kept so that attacks can be shown
    // on the map and duels started from it.
    if (!_map) {
        _nextState = _map = std::make_shared<StateStrategicMap>(_player, _scenario, _showSummary, _askForRating);
        return NEXT;
    }
    _membersIterator.next()->strategicInfo->update();
    // The test may stay true on later frames; `_finished` lets the event out only once.
    if (!_finished && FactionsManager::get_instance().isCPUDestroyed()) {
        _finished = true;
        _player.eventDispatcher.dispatchEvent(
            FactionMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, &_player));
    }
    return CONTINUE;
}

void StateStrategicBackground::destroy() {
    GameStateController::get_instance().save();
    forEveryDirector(&AIDirector::stop);
    _pendingSimulation.clear();
    _map.reset();
    State::destroy();
}

void StateStrategicBackground::stopAll() {
    _player.strategicInfo->get_actionTimer().stop();
    forEveryDirector(&AIDirector::stop);
}

void StateStrategicBackground::startAll() {
    StrategicInfo& player = *_player.strategicInfo;
    player.get_actionTimer().start(static_cast<double>(player.get_provinces().size()));
    forEveryDirector(&AIDirector::start);
}

void StateStrategicBackground::resumeAll() {
    _player.strategicInfo->get_actionTimer().resume(true);
    forEveryDirector(&AIDirector::resume);
}

void StateStrategicBackground::onAttack(const StrategicAttackEvent& attack) {
    _player.strategicInfo->set_canAttack(false);
    stopAll();
    // A player's own attack ends here, with the timers stopped and further attacks blocked.
    if (!attack.attacker->cpuControlled) return;

    if (attack.defender->cpuControlled) {
        varesk::MediaPlayer::get_instance().play(SND_STRATEGIC_COMBAT);
        // `attack` is copied because the event may be gone when the delay ends. The call has a
        // scope of its own so that `onPause` can cancel it without dropping the listeners in
        // `_scope`.
        platform::delayedCall(_pendingSimulation, SIMULATED_BATTLE_SECONDS, [this, attack] {
            processSimulatedBattle(*attack.attacker, *attack.defender, attack.provinceId);
            resumeAll();
            _player.strategicInfo->set_canAttack(true);
        });
    } else if (GameState::current().get_settings().cheat_aiDontAttack) {
        // With this setting the attack is dropped and the timers are started anew, rather than
        // resumed as they are after a simulated battle.
        startAll();
        _player.strategicInfo->set_canAttack(true);
    } else {
        _map->showUnderAttack();
        varesk::MediaPlayer::get_instance().play(SND_UNDER_ATTACK);
        _pendingDefence.emplace(attack);
        platform::delayedCall(_scope, UNDER_ATTACK_SECONDS, [this] { beginDefence(); });
    }
}

// Whichever call comes second finds the optional empty and does nothing, so one attack cannot open
// two duels. The event is copied first because `reset` destroys the stored one.
void StateStrategicBackground::beginDefence() {
    if (!_pendingDefence) return;
    const StrategicAttackEvent attack = *_pendingDefence;
    _pendingDefence.reset();
    _map->gotoTacticaBattle(*attack.defender, {attack.attacker}, {attack.defender}, attack.provinceId);
    _player.strategicInfo->set_canAttack(true);
}

void StateStrategicBackground::onPause() {
    _continueUpdatingWhileInStack = false;
    _pendingSimulation.clear();  // A duel has been saved: no province may change hands behind its back.
    stopAll();
}

void StateStrategicBackground::onResume() {
    _continueUpdatingWhileInStack = true;
    startAll();
}

void StateStrategicBackground::onDeactivate(const platform::Event& event) {
    varesk::MediaPlayer::get_instance().pauseAll();
    beginDefence();  // The game may be closing, and only a duel that has begun is in the save.
    // The order counts: the engines are put to sleep before the save and before the reminders read
    // the training time left.
    FactionsManager::get_instance().sleepAllIdleEngines();
    GameStateController::get_instance().save();
    scheduleReminders();
    State::onDeactivate(event);
}

void StateStrategicBackground::onActivate(const platform::Event& event) {
    varesk::MediaPlayer::get_instance().resumeAll();
    FactionsManager::get_instance().wakeAllIdleEngines();
    State::onActivate(event);
}

void StateStrategicBackground::scheduleReminders() const {
    using enum LocalNotificationEnum;
    auto& notifications = varesk::LocalNotificationsFacade::get_instance();
    // Cleared first, or each switch to the background would add another set.
    notifications.resetNotifications();

    // The map stops a timer that has run out, so the time left is the test, not `isDue`.
    if (const double left = _player.strategicInfo->get_actionTimer().get_secondsLeft(); left > 0) {
        // With 600 seconds left the reminder still comes after 900; with 2000 left it comes after
        // 2000.
        notifications.addNotification(
            LocalNotification::build(ORGANIZATION_COMPLETE, std::max(left, MIN_ORGANIZATION_REMINDER_SECONDS)));
    }
    if (const double gameSeconds = _player.strategicInfo->idleEngine->getTrainingTimeLeft(); gameSeconds > 0) {
        // The engine counts in game seconds while a notification needs real ones, so the
        // multiplier converts them; the floor of 300 is applied to the converted value.
        const double left = gameSeconds * GameState::current().get_settings().getTimeCorrectionMultiplier(false);
        notifications.addNotification(
            LocalNotification::build(TRAIN_QUEUE_EMPTY, std::max(left, MIN_QUEUE_REMINDER_SECONDS)));
    }
    for (const auto kind : {DAY_REMINDER, WEEK_REMINDER, MONTH_REMINDER}) {
        notifications.addNotification(LocalNotification::build(kind));
    }
}

}  // namespace currentGame
