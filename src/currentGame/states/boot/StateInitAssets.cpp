#include "currentGame/states/boot/StateInitAssets.h"

#include <limits>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/Repair.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/boot/Skin.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "platform/core/Trace.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {

namespace {

bool isUnknownRealm(const std::string& id) {
    return !Scenario::get(id);
}

/// Mends a list of realms that names none or one that the game does not have, and moves the player out of a realm
/// that the record gives no right to be in. Tells whether anything was mended.
bool repairRealms(GameState& record) {
    bool repaired = false;
    auto& unlocked = record.unlockedScenarios;
    if (std::erase_if(unlocked, isUnknownRealm) > 0) {
        reportRepair("bugs/Unknown-Unlocked-Scenario-Bug", "realms that do not exist were no longer unlocked");
        repaired = true;
    }
    if (unlocked.empty()) {
        unlocked.emplace_back(Scenario::TUTORIAL);
        reportRepair("bugs/No-Unlocked-Scenario-Bug", "no realm was unlocked; now {} is", Scenario::TUTORIAL);
        repaired = true;
    }

    const std::string current = record.get_currentScenario();
    const bool isKnown = !isUnknownRealm(current);
    if (!isKnown && (record.battleInProgress || record.invadingFromScenario)) {
        // A duel or an invasion in a realm that does not exist cannot go on.
        record.battleInProgress.reset();
        record.invadingFromScenario.reset();
        reportRepair("bugs/Invading-Unknown-Scenario-Bug", "dropped the duel or invasion in {}", current);
        repaired = true;
    }
    const bool isInvading = record.invadingFromScenario || record.battleInProgress ||
                            (record.expeditionInProgress && record.expeditionInProgress->to == current);
    if ((isKnown && isInvading) || record.isScenarioUnlocked(current)) return repaired;
    record.set_currentScenario(unlocked.back());
    reportRepair("Invading-With-Null-Forces-Bug", "the player was in {} without having unlocked it, and is now in {}",
                 current, unlocked.back());
    return true;
}

}  // namespace

void StateInitAssets::init(const std::shared_ptr<platform::Sprite>& container) {
    State::init(container);
    registerSkin();
    registerUiAnimations();
    registerMapAnimations();
    registerUnitAnimations();
    loadGlobalTables();
    _inited = true;
}

int StateInitAssets::update() {
    // Decided once: should entering the realm fail, the next frames must not count further sessions.
    if (!std::exchange(_inited, false)) return CONTINUE;

    GameState& record = GameState::current();
    // The count stops at the largest number that the record holds.
    if (record.get_playSessions() < std::numeric_limits<int>::max()) {
        record.set_playSessions(record.get_playSessions() + 1);
    }
    auto& analytics = varesk::AnalyticsFacade::get_instance();
    analytics.set_playerName(record.get_firstPlay() ? "newPlayer" : "player");
    analytics.trackPageView("init");
    for (const std::string& member : record.takeDroppedSnapshots()) {
        reportRepair("Corrupted-Save-Exception-Reset", "{} starts afresh, as its record cannot be decoded", member);
    }
    if (record.get_firstPlay()) {
        startNewGame();
    } else {
        continueGame();
    }
    return _nextState ? NEXT_AND_DESTROY : CONTINUE;
}

void StateInitAssets::startNewGame() {
    enterRealm(Scenario::TUTORIAL, true);
}

void StateInitAssets::continueGame() {
    GameState& record = GameState::current();
    if (repairRealms(record)) varesk::GameStateManager::get_instance().save();
    enterRealm(record.get_currentScenario(), false);
}

void StateInitAssets::enterRealm(const std::string& scenarioId, bool showSelectDifficulty) {
    platform::trace("Starting in {}{}", scenarioId, showSelectDifficulty ? " with the difficulty choice" : "");
    _nextState = std::make_shared<StateInitScenario>(scenarioId, showSelectDifficulty);
}

}  // namespace currentGame
