#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include "support/StageDriver.h"
#include "varesk/gamestate/CoinRecord.h"

namespace varesk {
namespace {

std::filesystem::path savedFile() {
    return platform::LaunchSettings::get_instance().dataFolder / "vaReskGames-Corvantis-Options.json";
}

std::optional<std::string> savedText() {
    return platform::files::read(savedFile());
}

/// Every write puts a new file in place of the old one.
ino_t fileNumber() {
    struct stat status {};
    stat(savedFile().c_str(), &status);
    return status.st_ino;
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

TEST(GameStateManager, StoresInTheBackgroundOnlyARecordThatChanged) {
    CoinRecord::start();
    const ino_t stored = fileNumber();
    platform::Clock::get_instance().advance(5000);
    GameStateManager::get_instance().saveChangesInBackground();
    EXPECT_EQ(GameStateManager::get_instance().get_lastSaveTime(), platform::runTime()) << "the next look can wait";
    platform::destroySingletons();
    EXPECT_EQ(fileNumber(), stored);

    CoinRecord::start().coins = 25;
    GameStateManager::get_instance().saveChangesInBackground();
    platform::destroySingletons();  // An ending game finishes its writes.
    EXPECT_EQ(savedText(), R"({"payload":{"coins":25}})");
}

TEST(GameStateManager, ABackgroundSaveThatWasRefusedIsTriedAgainThoughNothingChanged) {
    support::StageDriver driver;
    CoinRecord::start().coins = 25;
    {
        const support::FullDisk full(0);
        GameStateManager::get_instance().saveChangesInBackground();
        // The refusal is known between two frames, once the writing thread has met it.
        for (int tries = 0; tries < 2000 && !driver.shows("could not be written"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            driver.step();
        }
        ASSERT_TRUE(driver.shows("could not be written"));
    }
    GameStateManager::get_instance().saveChangesInBackground();
    platform::destroySingletons();
    EXPECT_EQ(savedText(), R"({"payload":{"coins":25}})");
}

}  // namespace
}  // namespace varesk
