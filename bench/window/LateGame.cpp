// Stores the benchmarks' late game under the given XDG_DATA_HOME, for the real program to load, and prints where the
// buttons lie that lead from its welcome-back summary to the map, the economy and a duel: one "name x y" a line, in
// the stage's coordinates. They are found by name, as the play tests find them, in a copy of the game that is then
// thrown away.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "platform/core/Clock.h"
#include "support/game/Veteran.h"

namespace {

/// The province of the late game that the rival holds and the player can attack.
constexpr const char* BATTLEFIELD = "P9";

void print(const char* name, platform::Point point) {
    std::printf("%s %.1f %.1f\n", name, point.x, point.y);
}

void print(support::Veteran& player, const char* name, const char* button) {
    print(name, support::StageDriver::centreOf(*player.get(button)));
}

void printButtons() {
    // The driver runs frames on a clock of its own, which starts at the time of the real one.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    platform::Clock::get_instance().makeVirtual(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    support::Veteran player;
    player.start();
    player.waitFor("StateInitialSummary");
    print(player, "summary_close", "ContinueButton");
    player.closeSummary();
    print("castle", player.map().get_realmView().castlePoint(currentGame::ProvincesManager::ENTRY_PROVINCE));
    player.openEconomy();
    print(player, "economy_close", "closeButton");
    player.tap("closeButton");
    player.waitFor("StateStrategicMap");
    player.waitForMap();
    print("battlefield", player.map().get_realmView().castlePoint(BATTLEFIELD));
    player.tapProvince(BATTLEFIELD);
    player.runFor(0.5);
    print(player, "attack", "attackButton");
    player.tap("attackButton");
    player.waitFor("StateStrategicBattle");
    print(player, "fight", "ContinueButton");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::filesystem::exists(argv[1])) {
        std::fputs("usage: store_late_game NEW_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const std::filesystem::path copy = folder.string() + ".buttons";
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    support::Veteran::saveLateGame();

    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    setenv("XDG_DATA_HOME", copy.c_str(), 1);
    printButtons();
    std::filesystem::remove_all(copy);
}
