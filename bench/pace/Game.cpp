/*
 * Takes one game through the realms of ROUTE on a virtual clock, with a Sitting for each unbroken
 * stretch of play. playGame starts afresh; each realm after the first must then be entered by an
 * invasion raised in its home realm before conquer plays it out. All of it works on the one live
 * realm, so a Sitting is made only after the realm it plays has been entered.
 */
#include "pace/Game.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameStateController.h"
#include "pace/Sitting.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "support/game/FixtureRealm.h"

namespace pace {
namespace {

using namespace currentGame;

constexpr double VISIT = 15 * MINUTE;
constexpr double ABSENCE = 4 * HOUR - VISIT;
constexpr double PATIENCE_WHEN_OPEN = 48 * HOUR;
constexpr double PATIENCE_WITH_VISITS = 60 * 24 * HOUR;
constexpr int MOST_INVASIONS = 10;

void enter(const std::string& realm) {
    GameStateController::get_instance().saveAllStrategicInfos();
    support::enterFixtureRealm(realm);
}

/// Raises expeditions at home until one takes the realm's entry province.
bool invade(const std::string& realm, const std::string& home, RealmRecord& record, const GameOptions& options) {
    while (record.invasions < MOST_INVASIONS) {
        enter(home);
        RealmRecord ignored;
        // What happens at home goes into a throwaway record, so the home realm's own figures stay
        // as its conquest left them.
        const auto units = Sitting(ignored, now(), options).raiseExpedition();
        enter(realm);
        // Counted before the fight, so the successful attempt is included: two failures and a
        // success give 3.
        ++record.invasions;
        if (Sitting(record, now(), options).invade(units)) return true;
    }
    return false;
}

void conquer(const std::string& realm, RealmRecord& record, const GameOptions& options) {
    const double start = now();
    if (!options.visits) return Sitting(record, start, options).play(PATIENCE_WHEN_OPEN);
    // Tested only between visits, with absences counted: 1440 hours at about 4 hours a round allow
    // some 360 visits.
    while (now() - start < PATIENCE_WITH_VISITS) {
        Sitting(record, start, options).play(VISIT);
        if (record.won) return;
        GameStateController::get_instance().saveAllStrategicInfos();
        pass(ABSENCE);
        support::enterFixtureRealm(realm);
    }
}

}  // namespace

void startNewGame(DifficultyMode difficulty, int seed) {
    platform::destroySingletons();
    platform::Clock::get_instance().makeVirtual(1'780'000'000'000);
    platform::seedRandom(seed);
    support::loadShippedTables();
    support::enterFixtureRealm(ROUTE[0].id);
    GameStateController::get_instance().setupNewGame(difficulty);
}

std::map<std::string, RealmRecord> playGame(const GameOptions& options) {
    startNewGame(options.difficulty, options.seed);
    std::map<std::string, RealmRecord> records;
    for (const auto& [realm, home] : ROUTE) {
        RealmRecord& record = records[realm];
        // A realm that was never entered still leaves its record, with the failed invasions and no
        // win.
        if (home && !invade(realm, home, record, options)) break;
        conquer(realm, record, options);
        if (!record.won || realm == options.lastRealm) break;
    }
    return records;
}

}  // namespace pace
