#include <gtest/gtest.h>

#include "currentGame/gamestate/GameState.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/game/Veteran.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;
using support::Veteran;

// The benchmark LongGame does the same for a day and 200 duels.
TEST(LongGame, NothingPilesUpOverHoursAndDuels) {
    // Room for what differs from duel to duel, such as the backdrop and the portraits of the fallen.
    constexpr std::int64_t HEAP_SLACK = 100'000;
    Veteran player;
    Veteran::saveLateGame();
    player.resume();
    const auto playAnHour = [&player] {
        player.playRound();
        player.skip(1h);
        player.runFor(1);
        return player.takeCensus();
    };

    playAnHour();
    const Veteran::Census before = playAnHour(), after = playAnHour();
    EXPECT_LE(after.heapBytes, before.heapBytes + HEAP_SLACK);
    EXPECT_LE(after.listeners, before.listeners);
    EXPECT_LE(after.tweens, before.tweens);
    EXPECT_LE(after.tasks, before.tasks);
    EXPECT_LE(after.clockMembers, before.clockMembers);
}

// The numbers of a late game are far inside what the record takes for possible.
TEST(LongGame, ALateGameReadsWhole) {
    Veteran player;
    Veteran::saveLateGame();
    const auto file = platform::LaunchSettings::get_instance().dataFolder / "vaReskGames-Corvantis-Options.json";
    GameState record;
    EXPECT_EQ(record.fromObject(*platform::Value::fromJson(*platform::files::read(file)).find("payload")),
              platform::Readability::WHOLE);
    EXPECT_TRUE(record.takeDroppedSnapshots().empty());
    for (const std::string& realm : record.unlockedScenarios) {
        EXPECT_TRUE(record.getScenarioIdleInfo(realm).contains("player1")) << realm;
    }
}

}  // namespace
}  // namespace currentGame
