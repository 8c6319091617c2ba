/*
 * Connects libFuzzer to the game. Initialization sets up the process and lets the target prepare
 * itself, and then each input runs against the same clock and random seed. The functions at the
 * top are building blocks for targets: start a campaign, enter a realm, then let an hour pass. A
 * custom mutator swaps numbers in the text for extreme ones.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/boot/GameAssets.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "support/PrivateDesktop.h"
#include "varesk/gamestate/GameStateManager.h"

using namespace currentGame;

void fuzz::startCampaign() {
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    loadGlobalTables();
}

// An unknown realm throws. The realm's config is loaded before the controller initializes the
// scenario.
void fuzz::enterRealm(const std::string& realmId) {
    Scenario* realm = Scenario::get(realmId);
    if (!realm) throw platform::Error("there is no realm {}", realmId);
    realm->loadConfig();
    GameStateController::get_instance().initScenario(realmId);
}

void fuzz::playAnHour() {
    constexpr int VISITS = 30;
    // The hour passes in one jump, so each idle engine has to catch up with all of it in a single
    // update.
    platform::Clock::get_instance().advance(3'600'000);
    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        member->strategicInfo->idleEngine->update();
        for (int visit = 0; visit < VISITS; ++visit) member->strategicInfo->update();
    }
    GameStateController::get_instance().saveAllStrategicInfos();
}

namespace {

// Makes an input behave the same on every run, so a failure can be replayed. It resets just the
// clock and the random numbers; other state is left as it is.
void resetMachine() {
    constexpr std::int64_t A_NOON_IN_2026 = 1'780'315'200'000;
    platform::Clock::get_instance().makeVirtual(A_NOON_IN_2026);
    platform::seedRandom(1);
}

}  // namespace

extern "C" {

/// When the last argument is a corpus folder, the target's own inputs are put into it.
int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const support::PrivateDesktop desktop;
    // libFuzzer records an abort as a crash, so an error that reaches this listener counts as a
    // finding.
    static const auto failing = platform::listenToUncaughtErrors([](const std::exception&) { std::abort(); });
    resetMachine();
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    int number = 0;
    // Preparation must run even without a corpus folder. If no argument was given, the last one is
    // the program's own name, which is no folder, so nothing is written.
    for (const std::string& seed : fuzz::prepare()) {
        if (is_directory(corpus)) std::ofstream(corpus / fmt::format("seed-{}", ++number)) << seed;
    }
    // Registered after the two statics above were built, so at exit it runs before they are
    // destroyed.
    std::atexit(platform::destroySingletons);
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    resetMachine();
    fuzz::run({data, size});
    return 0;
}

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

/// Most changes of single bytes only break the syntax, so every other change makes one number extreme instead.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    constexpr const char* DIGITS = "0123456789";
    constexpr const char* EXTREMES[] = {"0",     "-1",     "0.0000001", "99999", "2147483647", "-2147483648", "1e15",
                                        "1e308", "-1e308", "1e-308",    "nan",   "inf",        "4294967295"};
    std::mt19937 random(seed);
    std::string text(data, size);
    // Searches from a random place, the end included, which also keeps the modulus above zero for
    // empty input.
    const std::size_t digit = text.find_first_of(DIGITS, random() % (size + 1));
    if (digit == text.npos || random() % 2) return LLVMFuzzerMutate(data, size, room);
    // At the start of the text the search returns npos, and adding 1 wraps it to 0. Going back
    // stops at a dot or sign: in "x=12.5;" a hit on the 2 replaces "12.5", but a hit on the 5 only
    // the 5.
    const std::size_t start = text.find_last_not_of(DIGITS, digit) + 1;
    text.replace(start, text.find_first_not_of(".0123456789", digit) - start, EXTREMES[random() % std::size(EXTREMES)]);
    // Cuts the text to the room available and returns the length actually written.
    return text.copy(data, room);
}
}
