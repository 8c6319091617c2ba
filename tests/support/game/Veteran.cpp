/*
 * Prepares a nearly finished game on disk and then plays it in rounds that end where they began.
 * saveLateGame fills and saves each realm with the game's own singletons and destroys them, so
 * that resume can start from the stored record. A round goes from the map through the economy's
 * tabs and a duel back to the map. This lets takeCensus compare counts taken at the same place,
 * where growth means that something was left behind.
 */
#include "support/game/Veteran.h"

#include <malloc.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/core/Tweener.h"
#include "support/game/FixtureRealm.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/skeletal/animation/WorldClock.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {
namespace {

using namespace currentGame;

constexpr int BUILDING_LEVEL = 25;
/// The last enemy of every realm, the province that it always keeps, and the one that is fought over.
constexpr const char *RIVAL = "cpu1", *STRONGHOLD = "P10", *BATTLEFIELD = "P9";

// AddressSanitizer brings its own allocator, so glibc's counters would not show the program's
// blocks there. Elsewhere two figures are added, because glibc maps large blocks separately and
// uordblks leaves them out.
std::int64_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace

void Veteran::buildUp(IdleEngine& engine) {
    for (int level = 0; level < BUILDING_LEVEL; ++level) {
        for (const auto& id : IdleInfrastructure::getIds()) engine.upgradeInfrastructure(id, true);
        for (const auto& id : IdleFactory::getIds()) engine.upgradeFactory(id, true);
    }
    // Set after the upgrades, so the sum does not depend on what they did to the money.
    engine.set_money(1.234e15);
    for (const auto& id : IdleProduct::getIds()) {
        engine.forceProductCreation(id);
        engine.produce(id);
    }
}

void Veteran::saveLateGame() {
    loadShippedTables();
    enterFixtureRealm("MAIN");
    GameStateController::get_instance().setupNewGame(DifficultyMode::DIFFICULT_NORMAL);
    GameState& record = GameState::current();
    record.unlockedScenarios = {"ASGARD", "GREEK", "FROZEN", "MAIN"};
    record.get_settings().cheat_aiDontAttack = true;
    record.onGoingTutorial = false;
    // Walks a copy, so a change to the record's list during the loop cannot invalidate the
    // iteration. MAIN stands last in the list, so the final save is made with that realm entered.
    for (const std::string& realm : std::vector(record.unlockedScenarios)) {
        enterFixtureRealm(realm);
        for (const std::string& id : ProvincesManager::get_instance().allProvincesIds()) {
            giveProvince(id, id == STRONGHOLD || id == BATTLEFIELD ? RIVAL : "player1");
        }
        buildUp(*member().strategicInfo->idleEngine);
        GameStateController::get_instance().save();
    }
    // The saves are written on another thread. Ending the singletons finishes those writes and
    // leaves nothing of this game in memory for the next start.
    platform::destroySingletons();
}

void Veteran::resume() {
    start();
    closeSummary();
}

void Veteran::travelTo(const std::string& realmId) {
    tapGateway(realmId);
    closeSummary();
}

void Veteran::visitEconomy() {
    openEconomy();
    for (const char* tab : {"factoryTabButton", "trainTabButton", "armyTabButton", "infrastructureTabButton"}) {
        tap(tab);
        runFor(0.5);
    }
    tap("closeButton");
    waitFor("StateStrategicMap");
    waitForMap();
}

void Veteran::provokeDuel() {
    // A won duel changes the owner of the province, so it goes back to the rival first. Both
    // armies are also set anew, 12 units against 8, so losses do not add up over the rounds.
    giveProvince(BATTLEFIELD, RIVAL);
    setArmy({{"DRAGON", 6}, {"WIZARD", 6}}, "player1");
    setArmy({{"PEASANT", 4}, {"CROSSBOWMAN", 4}}, RIVAL);
    attack(BATTLEFIELD);
}

void Veteran::playRound() {
    visitEconomy();
    provokeDuel();
    if (!fight()) throw platform::Error("the veteran lost a duel");
    leaveResult();
}

Veteran::Census Veteran::takeCensus() {
    traces.lines = std::vector<std::string>();  // The driver's own hoard must not count.
    // Nor a save still on the writing thread, which holds the record and what it is about to replace.
    (void)varesk::GameStateManager::get_instance().finishSaves();
    // Braced initializers are evaluated from left to right, so the heap is read before the other
    // calls and nothing that they allocate enters its figure.
    return {heapBytes(), platform::EventDispatcher::get_liveListenerCount(),
            static_cast<std::int64_t>(platform::Tweener::get_instance().get_count()),
            static_cast<std::int64_t>(platform::Scheduler::get_instance().get_taskCount()),
            varesk::skeletal::WorldClock::clock().animCount()};
}

}  // namespace support
