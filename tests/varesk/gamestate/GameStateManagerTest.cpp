/*
 * Checks how the game record gets to disk and back. Saves are written on another thread, so the
 * tests call finishSaves or destroy the singletons before they look at the file. Destroying the
 * singletons also stands for the end of a run: the next CoinRecord::start then reads what was
 * stored. The helpers describe the saved file by its text, its inode or the whole folder,
 * depending on what a test must prove unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include <map>
#include <tuple>

#include "DEF.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"
#include "support/FullDisk.h"
#include "support/HeldDisk.h"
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

/// The saved file as this version of the game writes it.
std::string fileOf(std::string_view payload) {
    // Doubled braces stand for single ones in fmt; only the two lone pairs are filled in.
    return fmt::format(R"({{"payload":{},"version":"{}"}})", payload, DEF::GAME_VERSION());
}

/// Every write puts a new file in place of the old one.
ino_t fileNumber() {
    struct stat status {};
    stat(savedFile().c_str(), &status);
    return status.st_ino;
}

TEST(GameStateManager, StoresTheDefaultsOnAFirstRunAndTheLastSaveOnTheNext) {
    // Before a record is handed over, save and load do nothing, while asking for the record
    // throws.
    GameStateManager::get_instance().save();
    GameStateManager::get_instance().load();
    EXPECT_FALSE(savedText()) << "there is no record yet";
    EXPECT_THROW(GameStateManager::get_instance().get_gameState(), platform::Error);

    CoinRecord& record = CoinRecord::start();
    EXPECT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt);
    EXPECT_EQ(savedText(), fileOf(R"({"coins":10})"));
    record.coins = 25;
    GameStateManager::get_instance().save();
    // Not saved, so load must bring back the 25. It does so in the same object, and the reference
    // stays valid.
    record.coins = 99;
    GameStateManager::get_instance().load();
    EXPECT_EQ(record.coins, 25);
    // Still false after the saves and the load: it tells whether this run's start found a record,
    // not whether a file exists now.
    EXPECT_FALSE(GameStateManager::get_instance().get_hasSavedState());

    // Ends the first run. The reference to its record must not be used from here on.
    platform::destroySingletons();
    EXPECT_EQ(CoinRecord::start().coins, 25);
    EXPECT_TRUE(GameStateManager::get_instance().get_hasSavedState());

    // CoinRecord's own reset does nothing, so the 10 coins in the file come from a new record and
    // not from that method.
    GameStateManager::get_instance().reset();
    EXPECT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt);
    EXPECT_EQ(savedText(), fileOf(R"({"coins":10})"));
}

TEST(GameStateManager, NoSaveWaitsForTheDiskButTheEndWaitsForAll) {
    CoinRecord& record = CoinRecord::start();
    // Taken only after the start, and held while three saves with 25, 30 and 35 coins are asked
    // for.
    support::HeldDisk disk;
    record.coins = 25;
    GameStateManager::get_instance().save();
    ASSERT_TRUE(disk.waitUntilHolding()) << "the save waited until the disk was done";
    record.coins = 30;
    GameStateManager::get_instance().save();
    record.coins = 35;
    GameStateManager::get_instance().saveChangesInBackground();
    EXPECT_TRUE(disk.isHolding()) << "a save waited for the one before it";
    // No sync ran on the test's own thread, so the disk work was left to the writing thread.
    EXPECT_EQ(disk.get_syncsOnItsThread(), 0);

    // Another thread has to release the disk, because finishSaves blocks this one until the writes
    // are done. The thread is declared after the disk, so it is joined before the disk is
    // destroyed.
    const std::jthread releasing([&disk] { disk.release(); });
    EXPECT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt);
    EXPECT_EQ(savedText(), fileOf(R"({"coins":35})"));
}

TEST(GameStateManager, StoresInTheBackgroundOnlyARecordThatChanged) {
    CoinRecord::start();
    ASSERT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt);
    // The inode shows a rewrite even if the bytes are the same, which a comparison of the text
    // would miss.
    const ino_t stored = fileNumber();
    platform::Clock::get_instance().advance(5000);
    GameStateManager::get_instance().saveChangesInBackground();
    EXPECT_EQ(GameStateManager::get_instance().get_lastSaveTime(), platform::runTime()) << "the next look can wait";
    // A background write might still be under way, so the file is compared only after the
    // singletons have finished it.
    platform::destroySingletons();
    EXPECT_EQ(fileNumber(), stored);

    CoinRecord::start().coins = 25;
    GameStateManager::get_instance().saveChangesInBackground();
    platform::destroySingletons();  // An ending game finishes its writes.
    EXPECT_EQ(savedText(), fileOf(R"({"coins":25})"));
}

TEST(GameStateManager, ARefusedSaveIsToldAndTriedAgainThoughNothingChanged) {
    // Both ways of saving must behave alike, so each goes through the same steps.
    for (const auto saving : {&GameStateManager::save, &GameStateManager::saveChangesInBackground}) {
        support::StageDriver driver;
        CoinRecord::start().coins = 25;
        ASSERT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt) << "the defaults of a first run";
        {
            const support::FullDisk full(0);
            (GameStateManager::get_instance().*saving)();
            // The refusal is known between two frames, once the writing thread has met it.
            for (int tries = 0; tries < 2000 && !driver.shows("could not be written"); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                driver.step();
            }
            ASSERT_TRUE(driver.shows("could not be written"));
        }
        // The disk has room again and the record is as it was at the refused save. It must still
        // count as changed, or the 25 coins would never be stored.
        GameStateManager::get_instance().saveChangesInBackground();
        platform::destroySingletons();
        EXPECT_EQ(savedText(), fileOf(R"({"coins":25})"));
        // Without the file and its backup the next pass begins as a first run again.
        std::filesystem::remove(savedFile());
        std::filesystem::remove(savedFile().string() + ".bak");
    }
}

namespace fs = std::filesystem;

/// Every name in the data folder with its mode and bytes.
std::map<std::string, std::tuple<fs::perms, std::string>> folderContents() {
    // The map sorts by name, so two snapshots compare equal whatever order the folder is read in.
    // A link is listed with its own mode, not that of its target, and anything but a regular file
    // has empty bytes.
    std::map<std::string, std::tuple<fs::perms, std::string>> contents;
    const fs::path& folder = platform::LaunchSettings::get_instance().dataFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string bytes = entry.is_regular_file() ? platform::files::read(entry.path()).value() : "";
        contents[fs::relative(entry.path(), folder)] = {entry.symlink_status().permissions(), bytes};
    }
    return contents;
}

/// A version later than this one, though its text sorts before it: the last part gets one digit more.
std::string laterVersion() {
    // For example, 0.2.9 would become 0.2.10, which is later by number but earlier as text. A
    // comparison of plain strings would let it pass.
    std::string version(DEF::GAME_VERSION());
    const std::size_t last = version.rfind('.') + 1;
    return version.substr(0, last) + "1" + std::string(version.size() - last, '0');
}

TEST(GameStateManager, ReadsARecordOfThisVersionOrAnEarlierOneAndMarksItsSavesWithThisVersion) {
    const std::string thisOne = fmt::format(R"(,"version":"{}.0")", DEF::GAME_VERSION());
    // No mark, a very early version, and this version with ".0" added, which must count as equal
    // and not as later.
    for (const std::string& mark : {std::string(), std::string(R"(,"version":"0")"), thisOne}) {
        SCOPED_TRACE(mark);
        platform::files::write(savedFile(), fmt::format(R"({{"payload":{{"coins":25}}{}}})", mark));
        EXPECT_EQ(CoinRecord::start().coins, 25);
        EXPECT_TRUE(GameStateManager::get_instance().get_hasSavedState());
        EXPECT_EQ(folderContents().size(), 1U) << "nothing is kept as damaged";
        GameStateManager::get_instance().save();
        EXPECT_EQ(GameStateManager::get_instance().finishSaves(), std::nullopt);
        EXPECT_EQ(savedText(), fileOf(R"({"coins":25})"));
        platform::destroySingletons();
        // The save left a backup of the file before it, which the next pass would count as a
        // second file. The file itself is simply overwritten.
        fs::remove(savedFile().string() + ".bak");
    }
}

TEST(GameStateManager, RefusesARecordOfALaterVersionBeforeTouchingAnyFile) {
    const std::string later = fmt::format(R"({{"payload":{{"coins":25,"castles":3}},"version":"{}"}})", laterVersion());
    const std::string mine = fileOf(R"({"coins":20})");
    struct Case {
        const char* what;
        std::string file, backup;
        bool namesVersions;
    };
    // The backup counts as much as the main file, even when the main file is whole. Marks that are
    // not a version text are refused too, but their message need not name any versions.
    for (const auto& [what, file, backup, namesVersions] : {
             Case{"later, with a name unknown here", later, mine, true},
             Case{"a damaged file and a later backup", R"({"payload":{"co)", later, true},
             Case{"a whole file and a later backup, which a save would replace", mine, later, true},
             Case{"a mark with a letter", R"({"payload":{"coins":25},"version":"0.2.x"})", "", false},
             Case{"a mark that is a number", R"({"payload":{"coins":25},"version":3})", "", false},
             Case{"a mark that is null", R"({"payload":{"coins":25},"version":null})", "", false},
         }) {
        SCOPED_TRACE(what);
        platform::files::write(savedFile(), file);
        if (!backup.empty()) platform::files::write(savedFile().string() + ".bak", backup);
        // An unusual mode makes a replaced file visible: the snapshot includes modes, so even a
        // rewrite with the same bytes would differ if it brought the usual one.
        fs::permissions(savedFile(), fs::perms::owner_read);
        const auto before = folderContents();
        try {
            CoinRecord::start();
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "the start went on";
        } catch (const platform::StorageError& error) {
            if (namesVersions) {
                EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("{}, which is later than this Corvantis {}",
                                                                         laterVersion(), DEF::GAME_VERSION())));
            }
        }
        // Covers every file at once: no new copy or backup, no changed bytes and no changed mode.
        EXPECT_EQ(folderContents(), before);
        platform::destroySingletons();
        // Removes whatever a case left, including files it should not have made, so that the next
        // case starts from an empty folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(savedFile().parent_path())) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace varesk
