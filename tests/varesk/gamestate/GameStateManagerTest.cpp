#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "varesk/gamestate/CoinRecord.h"

namespace varesk {
namespace {

std::optional<std::string> savedText() {
    return platform::files::read(platform::LaunchSettings::get_instance().dataFolder /
                                 "vaReskGames-Corvantis-Options.json");
}

TEST(GameStateManager, StoresTheDefaultsOnAFirstRunAndTheLastSaveOnTheNext) {
    GameStateManager::get_instance().save();
    GameStateManager::get_instance().load();
    EXPECT_FALSE(savedText()) << "there is no record yet";
    EXPECT_THROW(GameStateManager::get_instance().get_gameState(), platform::Error);

    CoinRecord& record = CoinRecord::start();
    EXPECT_EQ(savedText(), R"({"payload":{"coins":10}})");
    record.coins = 25;
    GameStateManager::get_instance().save();
    record.coins = 99;
    GameStateManager::get_instance().load();
    EXPECT_EQ(record.coins, 25);
    EXPECT_FALSE(GameStateManager::get_instance().get_hasSavedState());

    platform::destroySingletons();
    EXPECT_EQ(CoinRecord::start().coins, 25);
    EXPECT_TRUE(GameStateManager::get_instance().get_hasSavedState());

    GameStateManager::get_instance().reset();
    EXPECT_EQ(savedText(), R"({"payload":{"coins":10}})");
}

}  // namespace
}  // namespace varesk
