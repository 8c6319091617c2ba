#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "platform/services/DateText.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/BoundedRead.h"
#include "platform/storage/Files.h"
#include "platform/storage/SlotFiles.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/StorageSlot.h"
#include "platform/storage/TemporaryFile.h"
#include "support/AnotherUser.h"
#include "support/FullDisk.h"
#include "support/StageDriver.h"

namespace {

/// Makes one step of a write go wrong. The steps are the calls replaced below, counted from 1.
struct Mishap {
    int stepsLeft = 0;
    bool powerCut = false;

    bool strikes() {
        if (stepsLeft == 0 || --stepsLeft > 0) return false;
        if (powerCut) _exit(0);
        errno = EIO;
        return true;
    }
} mishap;

/// Notes every version of the slot that lands, and can hold the writing thread just before the next one does. The
/// hold can be left to end once the thread's owner asks it to stop and waits for it, that is, once the game closes.
struct Landings {
    std::atomic<bool> holdNext = false;
    std::atomic<bool> holdNextSync = false;  ///< Holds the next write once it has written its new file, instead.
    std::atomic<bool> holding = false;
    std::atomic<bool> releaseOnJoin = false;
    std::mutex mutex;
    std::vector<std::string> versions;

    void note(int folder, const char* file) {
        const int opened = openat(folder, file, O_RDONLY | O_CLOEXEC);
        std::string text;
        std::array<char, 4096> buffer;
        for (ssize_t count; opened >= 0 && (count = read(opened, buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
        if (opened >= 0) close(opened);
        const std::scoped_lock lock(mutex);
        versions.push_back(text);
    }
} landings;

}  // namespace

extern "C" int fsync(int file) {
    if (mishap.strikes()) return -1;
    const int result = static_cast<int>(syscall(SYS_fsync, file));
    if (landings.holdNextSync.exchange(false)) {
        landings.holding = true;
        while (landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    return mishap.strikes() ? -1 : static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

// A joined thread was asked to stop before: std::jthread asks, then joins.
extern "C" int pthread_join(pthread_t thread, void** result) {
    static const auto join = reinterpret_cast<int (*)(pthread_t, void**)>(dlsym(RTLD_NEXT, "pthread_join"));
    if (landings.releaseOnJoin.exchange(false)) landings.holding = false;
    return join(thread, result);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    if (mishap.strikes()) return -1;
    const bool ontoTheSlot = std::string_view(to) == "slot.json" || std::string_view(to).ends_with("/slot.json");
    if (ontoTheSlot && landings.holdNext.exchange(false)) {
        landings.holding = true;
        while (landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int result = static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
    if (ontoTheSlot && result == 0) landings.note(toFolder, to);
    return result;
}

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

fs::path inDataFolder(const std::string& name) {
    return LaunchSettings::get_instance().dataFolder / name;
}

bool store(Value value) {
    StorageSlot slot("slot", "saved game");
    slot.set("payload", std::move(value));
    return slot.flush();
}

/// Stores `value` in a child that loses the power at `step` of the write. False when the write never got so far.
bool storeCutAt(int step, const Value& value) {
    const pid_t child = fork();
    if (child == 0) {
        mishap = {step, true};
        store(value);
        _exit(1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

Value stored() {
    return StorageSlot("slot", "saved game").get("payload");
}

TEST(Storage, GivesEveryKindBackAsItWentIn) {
    const Value record = Value::Object{
        {"whole", -2147483647 - 1},
        {"wholeReal", 10.0},
        {"reals", Value::Array{0.1, 1e300, 5e-324, 16079165660.0, HUGE_VAL, -HUGE_VAL}},
        {"text", "a \"quote\"\n\u00e9"},
        {"date", Value::Date{1700000000123}},
        {"notADate", Value::Object{{"$date", 5}}},
        {"empties", Value::Array{nullptr, false, Value::Array{}, Value::Object{}}},
    };
    store(record);
    EXPECT_EQ(stored(), record);
    EXPECT_THAT(*files::read(inDataFolder("slot.json")), HasSubstr(R"("date":{"$date":1700000000123})"));

    store(std::nan(""));
    EXPECT_TRUE(std::isnan(stored().toNumber()));
}

TEST(Storage, KeepsAWholeRecordWhereverAWriteIsCutOrRefused) {
    constexpr int STEPS = 5;  // Sync, link, rename the backup, rename the file, sync the folder.
    for (const bool powerCut : {false, true}) {
        for (int step = 1; step <= STEPS; ++step) {
            SCOPED_TRACE(fmt::format("step {}, cut {}", step, powerCut));
            ASSERT_TRUE(store("old"));
            if (powerCut) {
                EXPECT_TRUE(storeCutAt(step, "new")) << "the write never reached this step";
            } else {
                mishap = {step, false};
                const bool onlyTheBackupSuffers = step == 2 || step == 3;
                EXPECT_EQ(store("new"), onlyTheBackupSuffers);
            }
            const bool renamed = step == STEPS || (!powerCut && (step == 2 || step == 3));
            EXPECT_EQ(Value::fromJson(*files::read(inDataFolder("slot.json"))).find("payload")->toJson(),
                      renamed ? "\"new\"" : "\"old\"");
        }
    }
}

TEST(Storage, AFullDiskIsShownOnceAndTheNextSaveTriesAgain) {
    support::StageDriver driver;
    const auto onFullDisk = [](const std::function<void()>& write) {
        const support::FullDisk full(1 << 20);
        write();
    };
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in the background" : "waiting for the disk");
        StorageSlot slot("slot", "saved game");
        slot.set("payload", "old");
        slot.flush();
        slot.set("payload", std::string(2 << 20, 'x'));
        const auto flushAndWait = [&] {
            EXPECT_FALSE(slot.flush());
            driver.step();
        };

        onFullDisk([&] {
            if (!inBackground) return flushAndWait();
            slot.flushInBackground();
            // The refusal is told between frames, once the writing thread has met it.
            for (int tries = 0; tries < 2000 && !driver.shows("could not be written"); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                driver.step();
            }
        });
        EXPECT_EQ(stored(), Value("old"));
        EXPECT_TRUE(driver.shows("could not be written"));
        if (!inBackground) driver.screenshot("notice", 2);
        driver.tap("notice");
        onFullDisk(flushAndWait);
        EXPECT_FALSE(driver.find("notice"));

        EXPECT_TRUE(slot.flush());
        EXPECT_EQ(stored(), slot.get("payload"));
    }
}

TEST(Storage, WritesInTheBackgroundLandInOrderAndTheLastIsFinishedOnClosing) {
    landings.versions.clear();
    {
        StorageSlot slot("slot", "saved game");
        const auto handOver = [&slot](int version) {
            slot.set("payload", version);
            slot.flushInBackground();
        };
        const auto holdTheDisk = [&handOver](int version) {
            landings.holdNext = true;
            handOver(version);
            while (!landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        holdTheDisk(1);
        handOver(2);
        handOver(3);
        {
            const std::jthread disk([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                landings.holding = false;
            });
            slot.set("payload", 4);
            EXPECT_TRUE(slot.flush());
        }
        EXPECT_EQ(stored(), Value(4)) << "a save that waits for the disk waits for those before it too";

        // Version 6 still waits when the game closes, since the disk lets version 5 land only after that.
        holdTheDisk(5);
        handOver(6);
        landings.releaseOnJoin = true;
    }
    EXPECT_EQ(stored(), Value(6)) << "a version that waits is written when the game closes";

    std::vector<int> landed;
    for (const std::string& version : landings.versions) {
        landed.push_back(static_cast<int>(Value::fromJson(version).find("payload")->toNumber()));
    }
    EXPECT_EQ(std::ranges::adjacent_find(landed, std::greater_equal()), landed.end()) << "an older version overtook";
    EXPECT_THAT(landed, testing::IsSupersetOf({1, 4, 5, 6}));
    EXPECT_THAT(landed, testing::Not(testing::Contains(2))) << "only the newest of the versions that wait is written";
}

TEST(Storage, FinishingTellsWhetherTheLastWriteReachedTheDeviceAndSinceWhenThePlayIsLost) {
    support::StageDriver driver;
    StorageSlot slot("slot", "saved game");
    EXPECT_EQ(slot.finishWrites(), std::nullopt) << "nothing was asked for";
    const auto refused = [&slot](bool inBackground) {
        const support::FullDisk full(1 << 10);
        slot.set("payload", std::string(2 << 10, 'x'));
        inBackground ? slot.flushInBackground() : (void)slot.flush();
        return slot.finishWrites();
    };
    EXPECT_THAT(refused(false), testing::Optional(testing::MatchesRegex(
                                    "the game ended, but its last save failed, so your saved game holds nothing of "
                                    "this session, which is lost: Cannot write .*slot.json: File too large")));

    slot.set("payload", "saved");
    ASSERT_TRUE(slot.flush());
    EXPECT_EQ(slot.finishWrites(), std::nullopt);
    // The refusal of a write in the background is waited for, though no frame has come to tell it.
    EXPECT_THAT(refused(true), testing::Optional(HasSubstr("holds the game as it was at ")));
    slot.flushInBackground();
    EXPECT_EQ(slot.finishWrites(), std::nullopt) << "a later write that lands makes up for it";
    EXPECT_EQ(stored(), Value(std::string(2 << 10, 'x')));
}

TEST(Storage, TheEndOfAGameWhoseLastSaveFailedGivesTheDateOfTheSaveThatWorkedUnlessItWasToday) {
    const std::int64_t savedAt = wallTime();
    const std::string time = dateText(savedAt, "%H:%M:%S"), day = dateText(savedAt, "%Y-%m-%d");
    const struct {
        const char* why;
        std::int64_t later;
        std::string when;
    } cases[] = {
        {"the same day", 60'000, fmt::format("as it was at {}, and", time)},
        {"the next day", 86'400'000, fmt::format("as it was at {} on {}, and", time, day)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        Clock::get_instance().makeVirtual(savedAt);
        StorageSlot slot("slot", "saved game");
        slot.set("payload", "saved");
        ASSERT_TRUE(slot.flush());
        Clock::get_instance().advance(row.later);
        const support::FullDisk full(1 << 10);
        slot.set("payload", std::string(2 << 10, 'x'));
        slot.flush();
        EXPECT_THAT(slot.finishWrites(), testing::Optional(HasSubstr(row.when)));
    }
}

/// The files of the slot, by name, with what they hold.
std::map<std::string, std::string> slotFiles() {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) {
        found[entry.path().filename()] = files::read(entry.path()).value_or("");
    }
    return found;
}

TEST(Storage, AFileOfALaterVersionThatArrivesDuringAWriteIsLeftAsItIsAndNothingMoreIsWritten) {
    support::StageDriver driver;
    constexpr const char* RUNNING = "0.2.9";
    const auto saved = [](const char* version) {
        return fmt::format(R"({{"payload":"another machine's","version":{}}})", version);
    };
    constexpr const char* LATER = "which is later than this Corvantis 0.2.9";
    constexpr const char* NONE = "is none that this Corvantis 0.2.9 knows, so it may be a later one";
    const struct {
        const char* why;
        const char* name;  ///< What the file that arrives takes the place of.
        std::string arriving;
        const char* refusal;  ///< Null when the file is replaced as any other.
    } cases[] = {
        {"a later version, though its text sorts first", "slot.json", saved(R"("0.2.10")"), LATER},
        {"a later version as the backup", "slot.json.bak", saved(R"("0.3")"), LATER},
        {"a mark that is no version", "slot.json", saved(R"("0.2.x")"), NONE},
        {"a mark that is a number", "slot.json.bak", saved("3"), NONE},
        {"this version", "slot.json", saved(R"("0.2.9.0")"), nullptr},
        {"an earlier version as the backup", "slot.json.bak", saved(R"("0.2.4")"), nullptr},
        {"no mark", "slot.json", R"({"payload":"another machine's"})", nullptr},
        {"damage that does not parse", "slot.json", R"({"payload":"another machine)", nullptr},
    };
    for (const bool inBackground : {false, true}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", row.why, inBackground ? "in the background" : "waiting for the disk"));
            destroySingletons();
            fs::remove_all(inDataFolder(""));
            StorageSlot slot(SlotFiles::read("slot", RUNNING), "saved game");
            for (const char* payload : {"first", "second"}) {
                slot.set("payload", payload);
                ASSERT_TRUE(slot.flush());
            }

            // A sync tool renames the file over the slot's while the write is under way.
            std::map<std::string, std::string> arrived;
            landings.holdNextSync = true;
            std::jthread syncTool([&] {
                while (!landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::ofstream(inDataFolder("arriving")) << row.arriving;
                fs::rename(inDataFolder("arriving"), inDataFolder(row.name));
                arrived = slotFiles();
                std::erase_if(arrived, [](const auto& file) { return file.first.ends_with(".tmp"); });
                landings.holding = false;
            });
            slot.set("payload", "played on");
            testing::internal::CaptureStderr();
            if (inBackground) {
                slot.flushInBackground();
                syncTool.join();
                // A refusal is told between frames, once the writing thread has met it.
                for (int tries = 0; tries < 2000 && row.refusal && !slot.get_lastWriteRefused(); ++tries) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    driver.step();
                }
            } else {
                EXPECT_EQ(slot.flush(), !row.refusal);
                syncTool.join();
            }
            const std::string told = testing::internal::GetCapturedStderr();

            if (!row.refusal) {
                EXPECT_EQ(slot.finishWrites(), std::nullopt);
                EXPECT_EQ(Value::fromJson(*files::read(inDataFolder("slot.json"))).find("payload")->toJson(),
                          "\"played on\"");
                continue;
            }
            EXPECT_EQ(slotFiles(), arrived) << "the write left something of its own";
            EXPECT_THAT(told, HasSubstr("Your saved game could not be written, and this game saves no more"));
            EXPECT_THAT(told,
                        testing::AllOf(HasSubstr(inDataFolder(row.name).string() + ": "), HasSubstr(row.refusal)));

            // Not even once the file has gone, and though a save since has landed.
            fs::remove(inDataFolder(row.name));
            const auto before = slotFiles();
            slot.set("payload", "played on more");
            EXPECT_FALSE(slot.flush());
            slot.flushInBackground();
            driver.step();
            EXPECT_THAT(slot.finishWrites(),
                        testing::Optional(testing::AllOf(
                            testing::StartsWith("the game ended, but it saved no more once another version's file "
                                                "took the place of your saved game, so the play since "),
                            HasSubstr(fmt::format("Cannot replace {}: ", inDataFolder(row.name).string())),
                            HasSubstr(row.refusal))));
            EXPECT_EQ(slotFiles(), before);
        }
    }
}

TEST(Storage, SetsADamagedFileAsideAndFallsBackOnTheBackup) {
    support::StageDriver driver;
    const std::string damages[] = {"", "{\"payload\": {\"coi", "[1]", std::string(100000, '['), "{\"a\":1e999}"};
    store("first");
    store("second");
    for (const std::string& damage : damages) {
        files::write(inDataFolder("slot.json"), damage);
        EXPECT_EQ(stored(), Value("first"));
        EXPECT_EQ(files::read(inDataFolder("slot.json")), files::read(inDataFolder("slot.json.bak")));
    }
    EXPECT_EQ(files::read(inDataFolder("slot.json-2.damaged")), damages[1]);

    // The warning waits for a player who is away.
    driver.deactivate();
    driver.runFor(30);
    EXPECT_TRUE(driver.shows("was damaged, so its backup was loaded"));

    files::write(inDataFolder("slot.json"), "?");
    files::write(inDataFolder("slot.json.bak"), "!");
    EXPECT_TRUE(stored().isNull());
    EXPECT_EQ(files::read(inDataFolder("slot.json.bak.damaged")), "!");
    driver.activate();
    EXPECT_TRUE(driver.runUntil([&] { return driver.shows("a new one was started"); }, 60));
}

/// Uses whatever starts with "whole" whole and whatever starts with "part" in part.
Readability judgeByPayload(const Value& entries) {
    const Value* payload = entries.find("payload");
    const std::string* text = payload ? payload->as<std::string>() : nullptr;
    if (!text) return Readability::NONE;
    return text->starts_with("whole")  ? Readability::WHOLE
           : text->starts_with("part") ? Readability::PART
                                       : Readability::NONE;
}

/// The contents of the files kept aside, in order.
std::vector<std::string> keptFiles() {
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) {
        if (entry.path().extension() == ".damaged") kept.push_back(*files::read(entry.path()));
    }
    std::ranges::sort(kept);
    return kept;
}

TEST(Storage, GoesOnWithAWholeBackupOrTheBetterPartAndKeepsAllThatIsDamaged) {
    using Text = std::optional<std::string>;
    const std::string wholeBackup = R"({"payload":"whole backup"})";
    const std::string partMain = R"({"payload":"part main"})";
    const std::string partBackup = R"({"payload":"part backup"})";
    const struct {
        const char* why;
        Text main, backup;
        Value used;
        const char* notice;
        std::vector<std::string> kept;
        Text mainAfter;
    } cases[] = {
        {"in part, beside a whole backup",
         partMain,
         wholeBackup,
         "whole backup",
         "damaged, so its backup was loaded",
         {partMain},
         wholeBackup},
        {"without a payload, beside a whole backup",
         "{}",
         wholeBackup,
         "whole backup",
         "damaged, so its backup was loaded",
         {"{}"},
         wholeBackup},
        {"in part, alone",
         partMain,
         {},
         "part main",
         "damaged, so what could be read of it was loaded",
         {partMain},
         partMain},
        {"in part, beside a backup in part",
         partMain,
         partBackup,
         "part main",
         "damaged, so what could be read of it was loaded",
         {partBackup, partMain},
         partMain},
        {"missing, beside a backup in part",
         {},
         partBackup,
         "part backup",
         "damaged, so what could be read of its backup was loaded",
         {partBackup},
         partBackup},
        {"without a payload, beside a backup without one",
         R"({"payload":null})",
         R"({"payload":5})",
         nullptr,
         "damaged, so a new one was started",
         {R"({"payload":5})", R"({"payload":null})"},
         {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        fs::create_directories(inDataFolder(""));
        for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) fs::remove(entry.path());
        if (row.main) files::write(inDataFolder("slot.json"), *row.main);
        if (row.backup) files::write(inDataFolder("slot.json.bak"), *row.backup);
        testing::internal::CaptureStderr();
        const StorageSlot slot("slot", "saved game", judgeByPayload);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(fmt::format("was {}.", row.notice)));
        EXPECT_EQ(slot.get("payload"), row.used);
        EXPECT_EQ(keptFiles(), row.kept);
        EXPECT_EQ(files::read(inDataFolder("slot.json")), row.mainAfter);
    }
}

/// The most memory that the process has held at once, in bytes.
long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
}

TEST(Storage, AFileTooLargeForASaveIsSetAsideUnreadWhereverItLies) {
    // A whole record but for its size, which play never comes near: read, it would be loaded.
    const std::string large =
        R"({"payload":"whole but large","padding":")" + std::string(files::MOST_SLOT_FILE_BYTES, ' ') + R"("})";
    const fs::path synced = LaunchSettings::get_instance().dataFolder.parent_path() / "synced";
    const struct {
        const char* why;
        fs::path placed, aside;           ///< Where the large file is put, and where it must then lie.
        std::optional<std::string> main;  ///< What slot.json holds, or nothing when it links to synced/save.json.
        Value used;
    } cases[] = {
        {"at the file's name", inDataFolder("slot.json"), inDataFolder("slot.json.damaged"), large, "first"},
        {"at the backup's, beside a damaged file", inDataFolder("slot.json.bak"), inDataFolder("slot.json.bak.damaged"),
         "!", nullptr},
        {"where the file links to", synced / "save.json", synced / "save.json.damaged", {}, "first"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        for (const fs::path& folder : {inDataFolder(""), synced}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        files::write(inDataFolder("slot.json.bak"), R"({"payload":"first"})");
        if (row.main) {
            files::write(inDataFolder("slot.json"), *row.main);
        } else {
            fs::create_symlink(synced / "save.json", inDataFolder("slot.json"));
        }
        files::write(row.placed, large);
        testing::internal::CaptureStderr();
        EXPECT_EQ(stored(), row.used);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("which no save comes near"));
        EXPECT_TRUE(files::read(row.aside) == large) << "set aside whole";
        EXPECT_EQ(fs::is_symlink(inDataFolder("slot.json")), !row.main) << "a link stays";
    }
}

TEST(Storage, AStartOrASaveReadsNoMoreOfTheFilesAtItsNamesThanASaveCanHold) {
    // Sparse, so that they cost the disk nothing; read whole, they would take that much memory and more.
    constexpr off_t HUGE_FILE = off_t{256} << 20;
    constexpr long MOST_GROWTH = 64L << 20;
    const auto makeHuge = [] {
        for (const char* name : {"slot.json", "slot.json.bak"}) {
            const FileDescriptor file(open(inDataFolder(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
            ASSERT_EQ(ftruncate(file.get(), HUGE_FILE), 0);
        }
    };
    store("first");
    makeHuge();
    const long before = peakMemory();
    StorageSlot slot("slot", "saved game");
    EXPECT_TRUE(slot.get("payload").isNull()) << "both are damage";
    EXPECT_EQ(fs::file_size(inDataFolder("slot.json.damaged")), HUGE_FILE) << "set aside";
    // And during play, say from a synced folder: the check before replacing them reads no more of them either.
    makeHuge();
    slot.set("payload", "second");
    EXPECT_TRUE(slot.flush());
    EXPECT_EQ(files::read(inDataFolder("slot.json")), R"({"payload":"second"})");
    EXPECT_LT(peakMemory() - before, MOST_GROWTH);
}

TEST(Storage, KeepsTheFileAsReadWhenItsOwnerFindsDamageLaterOnce) {
    const std::string whole = R"({"payload":"whole"})";
    files::write(inDataFolder("slot.json"), whole);
    for (int start = 0; start < 2; ++start) {  // The second start finds the same damage again.
        destroySingletons();
        StorageSlot slot("slot", "saved game", judgeByPayload);
        slot.set("payload", "whole, and changed");
        testing::internal::CaptureStderr();
        slot.keepAsRead();
        slot.keepAsRead();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, testing::EndsWith("so what could be read of it was loaded. The damaged file is kept in the "
                                            "data folder.\n"));
        EXPECT_EQ(told.find("Your"), told.rfind("Your")) << "told once";
    }
    EXPECT_EQ(keptFiles(), std::vector{whole});

    fs::remove(inDataFolder("slot.json"));
    StorageSlot firstRun("slot", "saved game", judgeByPayload);
    testing::internal::CaptureStderr();
    firstRun.keepAsRead();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "there is nothing to keep";
}

TEST(Storage, RefusesToStartOnAnUnreadableFileOrInAFolderInUse) {
    fs::create_directories(inDataFolder("slot.json"));
    EXPECT_THAT(stored, ThrowsMessage<StorageError>(HasSubstr("slot.json: Is a directory")));
    fs::remove(inDataFolder("slot.json"));
    EXPECT_FALSE(files::tryLock(inDataFolder("")));

    destroySingletons();
    const auto otherInstance = files::tryLock(inDataFolder(""));
    ASSERT_TRUE(otherInstance);
    EXPECT_THAT(stored, ThrowsMessage<StorageError>(HasSubstr("already running")));
}

TEST(Storage, ADataFolderMadeAnewDuringPlayIsClaimedAgainOrLeftToTheGameThatHoldsIt) {
    support::StageDriver driver;
    const fs::path folder = LaunchSettings::get_instance().dataFolder;
    StorageSlot slot("slot", "saved game");
    const auto save = [&](const char* payload) {
        slot.set("payload", payload);
        return slot.flush();
    };
    ASSERT_TRUE(save("first"));

    fs::rename(folder, folder.string() + "-renamed");
    EXPECT_TRUE(save("second"));
    EXPECT_FALSE(files::tryLock(folder)) << "a second game could use the folder made anew";
    EXPECT_EQ(stored(), Value("second"));

    // This time a second game comes first, and claims the new folder before this one writes.
    fs::remove_all(folder);
    const auto secondGame = files::tryLock(folder);
    ASSERT_TRUE(secondGame);
    EXPECT_FALSE(save("third"));
    driver.step();
    EXPECT_TRUE(driver.shows("could not be written"));
    EXPECT_TRUE(fs::is_empty(folder));
}

/// Puts a file that is no regular one at `path`: `kind` is what the refusal calls it.
void makeOddFile(std::string_view kind, const fs::path& path) {
    fs::create_directories(path.parent_path());
    if (kind == "a named pipe") {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "a socket") {
        const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    } else {
        fs::create_symlink("/dev/null", path);
    }
}

TEST(Storage, RefusesAtOnceWhatIsNoRegularFile) {
    // Opening a named pipe once waited for a writer for good; such a test ends here rather than at the time limit.
    std::signal(SIGALRM, [](int) {
        constexpr char HUNG[] = "a file that is no regular one made the game wait\n";
        (void)!::write(STDERR_FILENO, HUNG, sizeof HUNG - 1);
        _exit(1);
    });
    const fs::path settingsFile =
        LaunchSettings::get_instance().dataFolder.parent_path().parent_path() / "config/corvantis/settings.json";
    const struct {
        fs::path place;
        std::function<void()> use;
    } places[] = {
        {inDataFolder("slot.json"), [] { stored(); }},
        {inDataFolder("slot.json.bak"), [] { stored(); }},  // There is no file, so its backup is needed.
        {settingsFile, [] { LaunchSettings::get_instance().load({}, {}); }},
    };
    for (const std::string kind : {"a named pipe", "a socket", "a device"}) {
        for (const auto& [place, use] : places) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, place.filename().string()));
            destroySingletons();
            fs::remove_all(inDataFolder(""));
            fs::remove(settingsFile);
            makeOddFile(kind, place);
            alarm(10);
            EXPECT_THAT(use, ThrowsMessage<StorageError>(testing::AllOf(HasSubstr(place.filename().string()),
                                                                        HasSubstr(kind + ", not a regular file"))));
            alarm(0);
        }
    }
}

constexpr uid_t OTHER = 65534;

/// Lets every user through the folders above the data folder for as long as it lives.
class WayThrough {
public:
    WayThrough() {
        const fs::path folder = inDataFolder("");
        for (fs::path above = folder.parent_path(); above != above.parent_path(); above = above.parent_path()) {
            const fs::perms perms = fs::status(above).permissions();
            if ((perms & fs::perms::others_exec) == fs::perms::none) _closed.emplace_back(above, perms);
        }
        for (const auto& [above, perms] : _closed) fs::permissions(above, perms | fs::perms::others_exec);
    }
    WayThrough(WayThrough&&) = delete;
    ~WayThrough() {
        for (const auto& [above, perms] : _closed) fs::permissions(above, perms);
    }

private:
    std::vector<std::pair<fs::path, fs::perms>> _closed;
};

/// What `call` says when made in a child process that has become the user `user`; nothing when it threw. Only root
/// can. The child can be root again for a moment (asRootAgain), to play another user.
std::optional<std::string> inChildAs(uid_t user, const std::function<std::string()>& call) {
    destroySingletons();  // The child claims the data folder for itself.
    const WayThrough way;
    int pipe[2];
    EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        if (setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0 || setresuid(user, user, 0) != 0) _exit(3);
        prctl(PR_SET_DUMPABLE, 1);  // Keeps /proc/self readable for the sanitizers.
        try {
            const std::string said = call();
            _exit(::write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(2);
        }
    }
    close(pipe[1]);
    std::string said;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) said.append(buffer.data(), count);
    close(pipe[0]);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3) << "could not become another user";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return said;
}

/// Makes `call` as root in a child of inChildAs().
void asRootAgain(const std::function<void()>& call) {
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(0), 0);
    call();
    ASSERT_EQ(seteuid(user), 0);
}

bool asUser(uid_t user, const std::function<bool()>& call) {
    return inChildAs(user, [&] { return std::string(call() ? "yes" : "no"); }) == "yes";
}

/// Gives what `call` returns when made by a user whom file modes bind. Root reads a file of any mode, so as root the
/// call is made as another user, to whom the data folder is handed.
bool asBoundByModes(const std::function<bool()>& call) {
    if (geteuid() != 0) return call();
    const fs::path folder = inDataFolder("");
    EXPECT_EQ(lchown(folder.c_str(), OTHER, OTHER), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_EQ(lchown(entry.path().c_str(), OTHER, OTHER), 0) << entry.path();
    }
    return asUser(OTHER, call);
}

TEST(Storage, PassesOverAKeptCopysNameThatCannotBeRead) {
    const std::string part = R"({"payload":"part"})";
    const struct {
        const char* why;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a folder", [](const fs::path& name) { fs::create_directories(name / "inside"); }},
        {"a named pipe", [](const fs::path& name) { makeOddFile("a named pipe", name); }},
        {"a link that leads nowhere", [](const fs::path& name) { fs::create_symlink("nowhere", name); }},
        {"a file that cannot be read",
         [](const fs::path& name) {
             files::write(name, "someone else's");
             fs::permissions(name, fs::perms::none);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        fs::remove_all(inDataFolder(""));
        fs::create_directories(inDataFolder(""));
        row.make(inDataFolder("slot.json.damaged"));
        files::write(inDataFolder("slot.json"), part);
        EXPECT_TRUE(asBoundByModes(
            [] { return StorageSlot("slot", "saved game", judgeByPayload).get("payload") == Value("part"); }));
        EXPECT_EQ(files::read(inDataFolder("slot.json-2.damaged")), part);
        EXPECT_TRUE(fs::exists(fs::symlink_status(inDataFolder("slot.json.damaged"))));
    }
}

TEST(Storage, WritesThroughALinkToTheSaveAndKeepsTheLinkAndTheBackup) {
    const fs::path synced = LaunchSettings::get_instance().dataFolder.parent_path() / "synced";
    const fs::path target = synced / "save.json";
    const struct {
        const char* why;
        fs::path link;  ///< What slot.json links to.
    } cases[] = {
        {"a link by its full path", target},
        {"a link by a relative path", fs::path("../synced/save.json")},
        {"a link to a link", inDataFolder("second-link")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        fs::remove_all(inDataFolder(""));
        fs::remove_all(synced);
        fs::create_directories(inDataFolder(""));
        files::write(target, R"({"payload":"first"})");
        fs::create_symlink(row.link, inDataFolder("slot.json"));
        if (row.link == inDataFolder("second-link")) fs::create_symlink(target, row.link);

        EXPECT_EQ(stored(), Value("first"));
        EXPECT_TRUE(store("second"));
        EXPECT_TRUE(store("third"));
        EXPECT_TRUE(fs::is_symlink(inDataFolder("slot.json")));
        EXPECT_EQ(files::read(target), R"({"payload":"third"})");
        EXPECT_EQ(files::read(inDataFolder("slot.json.bak")), R"({"payload":"second"})");
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), 1) << "nothing left beside";
    }

    // What the link leads to is damaged: it is kept as a copy, and the backup goes where the link leads.
    files::write(target, "{\"payload\": \"thi");
    EXPECT_EQ(stored(), Value("second"));
    EXPECT_TRUE(fs::is_symlink(inDataFolder("slot.json")));
    EXPECT_EQ(files::read(target), R"({"payload":"second"})");
    EXPECT_EQ(files::read(inDataFolder("slot.json.damaged")), "{\"payload\": \"thi");
}

/// The kind of whatever has the name, links not followed.
fs::file_type kindAt(const fs::path& path) {
    return fs::symlink_status(path).type();
}

TEST(Storage, NothingPlantedBesideALinkedSaveDivertsOrBlocksItsWriteOrChangesItsMode) {
    const fs::path synced = LaunchSettings::get_instance().dataFolder.parent_path() / "synced";
    const fs::path target = synced / "save.json", elsewhere = synced / "another file of the player's";
    const struct {
        const char* why;
        std::function<void(const fs::path&)> plant;
    } plants[] = {
        {"a link to another file", [&](const fs::path& name) { fs::create_symlink(elsewhere, name); }},
        {"a plain file", [](const fs::path& name) { std::ofstream(name) << "planted"; }},
        {"a named pipe", [](const fs::path& name) { makeOddFile("a named pipe", name); }},
    };
    // The names that writes once took for their temporary files: beside what the link leads to, and beside the backup.
    for (const fs::path& place : {synced / "save.json.tmp", inDataFolder("slot.json.bak.tmp")}) {
        for (const auto& row : plants) {
            SCOPED_TRACE(fmt::format("{} as {}", row.why, place.filename().string()));
            fs::remove_all(inDataFolder(""));
            fs::remove_all(synced);
            fs::create_directories(inDataFolder(""));
            fs::create_directories(synced);
            std::ofstream(elsewhere) << "the player's";
            std::ofstream(target) << R"({"payload":"first"})";
            constexpr auto MODE = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
            fs::permissions(target, MODE);
            fs::create_symlink(target, inDataFolder("slot.json"));
            row.plant(place);
            const fs::file_type planted = kindAt(place);

            EXPECT_TRUE(store("second"));
            EXPECT_EQ(files::read(target), R"({"payload":"second"})");
            EXPECT_TRUE(fs::is_symlink(inDataFolder("slot.json")));
            EXPECT_EQ(fs::status(target).permissions(), MODE);
            EXPECT_EQ(kindAt(inDataFolder("slot.json.bak")), fs::file_type::regular);
            EXPECT_EQ(files::read(inDataFolder("slot.json.bak")), R"({"payload":"first"})");
            EXPECT_EQ(files::read(elsewhere), "the player's");
            EXPECT_EQ(kindAt(place), planted) << "what was planted is someone else's, and stays";
            if (planted == fs::file_type::regular) {
                EXPECT_EQ(files::read(place), "planted");
            }
        }
    }
}

/// The names of the temporary files in `folder`, in order.
std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

TEST(Storage, ASaveRemovesWhatItsOwnCutWritesLeftAndNothingElse) {
    ASSERT_TRUE(store("old"));
    // Cut where both the temporary file and the backup's second name exist.
    constexpr int RENAMING_THE_BACKUP = 3;
    ASSERT_TRUE(storeCutAt(RENAMING_THE_BACKUP, "cut short")) << "the write never reached the step";
    const std::vector<std::string> cut = temporaryFiles(inDataFolder(""));
    ASSERT_THAT(
        cut, testing::UnorderedElementsAre(testing::MatchesRegex(R"(slot\.json\.bak\.corvantis-[a-zA-Z0-9]{16}\.tmp)"),
                                           testing::MatchesRegex(R"(slot\.json\.corvantis-[a-zA-Z0-9]{16}\.tmp)")));

    // The player's own files, whose names any program could choose, and what others put there.
    std::vector<std::string> others = {"slot.json.tmp",        "slot.json.bak.tmp",    "slot.json.backup.tmp",
                                       "slot.json.before.tmp", "slot.json.copy01.tmp", "slot.json.long1234.tmp",
                                       "other.json.abc123.tmp"};
    for (const std::string& name : others) std::ofstream(inDataFolder(name)) << "the player's";
    others.push_back(files::temporaryNameFor("slot.json"));
    fs::create_symlink(inDataFolder("slot.json"), inDataFolder(others.back()));
    if (geteuid() == 0) {
        others.push_back(files::temporaryNameFor("slot.json"));
        std::ofstream(inDataFolder(others.back())) << "another user's";
        ASSERT_EQ(chown(inDataFolder(others.back()).c_str(), 4242, 4242), 0);
    }

    EXPECT_TRUE(store("new"));
    std::ranges::sort(others);
    EXPECT_EQ(temporaryFiles(inDataFolder("")), others);
    EXPECT_EQ(stored(), Value("new"));
}

TEST(Storage, AWriteUnderWayIsNoLeftoverForAnotherGameThatSavesTheSameLinkedFile) {
    // Two data folders link to one synced save; the second game is another process.
    const fs::path synced = LaunchSettings::get_instance().dataFolder.parent_path() / "synced";
    const fs::path secondFolder = LaunchSettings::get_instance().dataFolder.parent_path() / "second";
    for (const fs::path& folder : {inDataFolder(""), synced, secondFolder}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    files::write(synced / "slot.json", R"({"payload":"first"})");
    fs::create_symlink(synced / "slot.json", inDataFolder("slot.json"));
    fs::create_symlink(synced / "slot.json", secondFolder / "slot.json");

    StorageSlot slot("slot", "saved game");
    landings.holdNext = true;  // This game's write waits just before its rename.
    slot.set("payload", "this game's");
    slot.flushInBackground();
    while (!landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(temporaryFiles(synced).size(), 1);

    const pid_t secondGame = fork();
    if (secondGame == 0) {
        files::write(secondFolder / "slot.json", R"({"payload":"the second game's"})", secondFolder / "slot.json.bak");
        _exit(0);
    }
    int status = -1;
    waitpid(secondGame, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    landings.holding = false;
    EXPECT_EQ(slot.finishWrites(), std::nullopt) << "the second game removed this one's write under way";
    EXPECT_EQ(files::read(synced / "slot.json"), R"({"payload":"this game's"})");
    EXPECT_EQ(temporaryFiles(synced), std::vector<std::string>{});
}

TEST(Storage, TemporaryNamesAreDrawnAnewInEveryProcess) {
    // A generator seeded once would give a process made by fork the same names as its parent and its siblings.
    std::set<std::string> names = {fs::path(files::temporaryNameFor("slot.json")).string()};
    for (int child = 0; child < 2; ++child) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t drawing = fork();
        if (drawing == 0) {
            const std::string name = fs::path(files::temporaryNameFor("slot.json")).string();
            _exit(::write(pipe[1], name.data(), name.size()) == static_cast<ssize_t>(name.size()) ? 0 : 1);
        }
        close(pipe[1]);
        std::array<char, 256> name{};
        const ssize_t length = read(pipe[0], name.data(), name.size());
        close(pipe[0]);
        waitpid(drawing, nullptr, 0);
        ASSERT_GT(length, 0);
        names.emplace(name.data(), static_cast<std::size_t>(length));
    }
    names.insert(fs::path(files::temporaryNameFor("slot.json")).string());
    EXPECT_EQ(names.size(), 4) << "a name came twice";
}

/// A user who shares the player's folders.
constexpr uid_t INTRUDER = 4242;

/// Beside the data folder: a folder that every user may write, such as a shared or synced one, and a private folder of
/// the player's with a private file in it.
struct SharedFolders {
    const fs::path beside = LaunchSettings::get_instance().dataFolder.parent_path();
    const fs::path shared = beside / "common";
    const fs::path mine = beside / "private";
    const fs::path key = mine / "id_key";

    SharedFolders() {
        for (const fs::path& folder : {inDataFolder(""), shared, mine}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        fs::permissions(shared, fs::perms::all);
        fs::permissions(mine, fs::perms::owner_all);
        std::ofstream(key) << "the player's secret";
        fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write);
    }

    /// Gives the folders and what they hold to `player`, but links to whoever made them.
    void handTo(uid_t player) const {
        for (const fs::path& folder : {inDataFolder(""), shared, mine}) {
            EXPECT_EQ(lchown(folder.c_str(), player, player), 0);
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_symlink()) continue;
                EXPECT_EQ(lchown(entry.path().c_str(), player, player), 0) << entry.path();
            }
        }
    }

    /// Makes a link of `owner` at `name` to `target`.
    static void link(const fs::path& target, const fs::path& name, uid_t owner) {
        fs::create_symlink(target, name);
        EXPECT_EQ(lchown(name.c_str(), owner, owner), 0);
    }

    void expectMineUntouched() const {
        EXPECT_EQ(files::read(key), "the player's secret");
        EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(std::distance(fs::directory_iterator(mine), fs::directory_iterator()), 1) << "nothing written there";
        EXPECT_EQ(keptFiles(), std::vector<std::string>{}) << "nothing read through the link was kept";
    }
};

TEST(Storage, FollowsOnlyLinksOfThePlayerOrOfRoot) {
    if (!support::playsAnotherUserHere()) return;
    const std::string record = R"({"payload":"whole first"})";
    const SharedFolders folders;
    const fs::path& shared = folders.shared;
    const struct {
        const char* why;
        std::function<void()> make;  ///< Lays out a save that works.
        std::function<void()> swap;  ///< What is done to it: before the start, or during play.
        fs::path refused;            ///< The link that is refused; none when the save is read and written.
    } cases[] = {
        {"the target swapped for another user's link",
         [&] {
             SharedFolders::link(shared / "save.json", inDataFolder("slot.json"), OTHER);
             std::ofstream(shared / "save.json") << record;
         },
         [&] {
             fs::rename(shared / "save.json", shared / "moved away");
             SharedFolders::link(folders.key, shared / "save.json", INTRUDER);
         },
         shared / "save.json"},
        {"a folder on the target's path swapped for another user's link",
         [&] {
             SharedFolders::link(shared / "sub/save.json", inDataFolder("slot.json"), OTHER);
             fs::create_directories(shared / "sub");
             std::ofstream(shared / "sub/save.json") << record;
         },
         [&] {
             fs::rename(shared / "sub", shared / "moved away");
             SharedFolders::link(folders.mine, shared / "sub", INTRUDER);
         },
         shared / "sub"},
        {"the save's own name swapped for another user's link",
         [&] { std::ofstream(inDataFolder("slot.json")) << record; },
         [&] {
             fs::rename(inDataFolder("slot.json"), inDataFolder("moved away"));
             SharedFolders::link(folders.key, inDataFolder("slot.json"), INTRUDER);
         },
         inDataFolder("slot.json")},
        {"the player's link into the shared folder, through a link of root's",
         [&] {
             fs::create_directories(shared / "real");
             std::ofstream(shared / "real/save.json") << record;
             SharedFolders::link(shared / "real", shared / "rooted", 0);
             SharedFolders::link("../common/rooted/save.json", inDataFolder("slot.json"), OTHER);
         },
         [] {},
         {}},
    };
    for (const auto& row : cases) {
        for (const bool duringPlay : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", row.why, duringPlay ? "during play" : "before the start"));
            const SharedFolders fresh;
            row.make();
            if (!duringPlay) row.swap();
            fresh.handTo(OTHER);
            const std::optional<std::string> said = inChildAs(OTHER, [&] {
                try {
                    StorageSlot slot("slot", "saved game");
                    if (slot.get("payload") != Value("whole first")) return std::string("the record was not read");
                    if (duringPlay) asRootAgain(row.swap);
                    slot.set("payload", "second");
                    return slot.flush() ? std::string("saved") : slot.finishWrites().value_or("no reason");
                } catch (const StorageError& error) {
                    return fmt::format("refused: {}", error.what());
                }
            });
            if (row.refused.empty()) {
                EXPECT_EQ(said, "saved");
                EXPECT_EQ(files::read(shared / "real/save.json"), R"({"payload":"second"})");
                continue;
            }
            ASSERT_TRUE(said);
            EXPECT_THAT(*said,
                        testing::StartsWith(duringPlay ? "the game ended, but its last save failed" : "refused"));
            EXPECT_THAT(*said, HasSubstr(fmt::format("{} is a link made by user {}, who is neither you nor root",
                                                     row.refused.string(), INTRUDER)));
            fresh.expectMineUntouched();
        }
    }
}

TEST(Storage, AKeptCopyIsReadableByNoMoreUsersThanTheFileItCopies) {
    const fs::path synced = LaunchSettings::get_instance().dataFolder.parent_path() / "synced";
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        for (const fs::path& folder : {inDataFolder(""), synced}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        fs::create_symlink(synced / "save.json", inDataFolder("slot.json"));
        files::write(synced / "save.json", "{\"payload\": \"damag");
        fs::permissions(synced / "save.json", mode);
        EXPECT_TRUE(stored().isNull());
        ASSERT_EQ(keptFiles(), std::vector<std::string>{"{\"payload\": \"damag"});
        EXPECT_EQ(fs::status(inDataFolder("slot.json.damaged")).permissions(), mode);

        // A backup that is a copy, where the file system has no hard links.
        ASSERT_TRUE(store("first"));
        mishap = {2, false};
        ASSERT_TRUE(store("second"));
        EXPECT_EQ(files::read(inDataFolder("slot.json.bak")), R"({"payload":"first"})");
        EXPECT_EQ(fs::status(inDataFolder("slot.json.bak")).permissions(), mode);
    }
}

TEST(Storage, AFileOfAnotherUserAtTheSavesNamesIsNotTakenForThePlayers) {
    if (!support::playsAnotherUserHere()) return;
    const std::string later = R"({"payload":"whole, but later","version":"9.9.9"})";
    const std::string whole = R"({"payload":"whole, the player's"})";
    const std::string damaged = R"({"payload":"part of the player's"})";
    const struct {
        const char* why;
        std::string file, backup, othersName;
        Value used;  ///< What the start goes on with.
        const char* told;
        bool saves;
    } cases[] = {
        {"a backup of a later version", whole, later, "slot.json.bak", "whole, the player's",
         "slot.json.bak belongs to user 4242, not to you, so it was not read as the backup of your saved game, and "
         "no backup is kept while it is there",
         true},
        {"the file", later, whole, "slot.json", "whole, the player's",
         "slot.json belongs to user 4242, not to you, so it was not read as your saved game, and your saved game "
         "cannot be saved until it is moved away",
         false},
        // The file in part is used, and stays in place, so what is kept of it is a copy.
        {"a kept copy's name, holding what the player's would", damaged, R"({"payload":"part of the backup"})",
         "slot.json.damaged", "part of the player's", "was damaged, so what could be read of it was loaded", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        destroySingletons();
        fs::remove_all(inDataFolder(""));
        fs::create_directories(inDataFolder(""));
        files::write(inDataFolder("slot.json"), row.file);
        files::write(inDataFolder("slot.json.bak"), row.backup);
        if (row.othersName == "slot.json.damaged") files::write(inDataFolder(row.othersName), damaged);
        ASSERT_EQ(chown(inDataFolder(row.othersName).c_str(), INTRUDER, INTRUDER), 0);
        const std::string others = *files::read(inDataFolder(row.othersName));

        testing::internal::CaptureStderr();
        StorageSlot slot(SlotFiles::read("slot", "1.0"), "saved game", judgeByPayload);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(row.told));
        EXPECT_EQ(slot.get("payload"), row.used);
        slot.set("payload", "whole, and played on");
        EXPECT_EQ(slot.flush(), row.saves);
        if (!row.saves) {
            EXPECT_THAT(slot.finishWrites(), testing::Optional(HasSubstr("slot.json belongs to user 4242, not to you, "
                                                                         "so it is not replaced")));
        }
        EXPECT_EQ(files::read(inDataFolder(row.othersName)), others) << "another user's file stays as it was";
        EXPECT_EQ(fs::status(inDataFolder(row.othersName)).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
    EXPECT_EQ(files::read(inDataFolder("slot.json-2.damaged")), damaged) << "the player's copy is kept beside theirs";
}

TEST(Storage, ALinkThatLeadsNowhereIsNeitherReadAsNoFileNorFollowedIntoAMissingFolder) {
    const fs::path away = LaunchSettings::get_instance().dataFolder.parent_path() / "away";
    fs::remove_all(inDataFolder(""));
    fs::remove_all(away);
    fs::create_directories(inDataFolder(""));
    fs::create_symlink(away / "save.json", inDataFolder("slot.json"));
    files::write(inDataFolder("slot.json.bak"), R"({"payload":"backup"})");
    EXPECT_THAT(stored, ThrowsMessage<StorageError>(HasSubstr("away/save.json, which does not exist")))
        << "a game started afresh would replace the save once its drive is back";
    EXPECT_THAT([] { files::write(inDataFolder("slot.json"), "{}"); },
                ThrowsMessage<StorageError>(HasSubstr("whose folder cannot be opened")));
    EXPECT_FALSE(fs::exists(away));

    fs::create_directories(away);
    files::write(inDataFolder("slot.json"), "{}");
    EXPECT_EQ(files::read(away / "save.json"), "{}");
    EXPECT_TRUE(fs::is_symlink(inDataFolder("slot.json")));

    fs::remove(away / "save.json");
    fs::create_directories(away / "save.json");
    EXPECT_THAT([] { files::write(inDataFolder("slot.json"), "{}"); },
                ThrowsMessage<StorageError>(HasSubstr("Is a directory")));
    EXPECT_TRUE(fs::is_empty(away / "save.json"));
}

TEST(Storage, ADamagedFileThatCouldNotBeKeptIsReplacedOnlyOnceKept) {
    const std::string damaged =
        fmt::format(R"({{"payload":"whole, but found damaged later{}"}})", std::string(2 << 20, '!'));
    const std::string backup = R"({"payload":"whole backup"})";
    files::write(inDataFolder("slot.json"), damaged);
    files::write(inDataFolder("slot.json.bak"), backup);
    StorageSlot slot("slot", "saved game", judgeByPayload);
    slot.set("payload", "whole, and played on");

    testing::internal::CaptureStderr();
    {
        const support::FullDisk full(1 << 20);  // Room for the record, but not for a copy of the damaged file.
        slot.keepAsRead();
        EXPECT_FALSE(slot.flush());
        slot.flushInBackground();
        EXPECT_FALSE(slot.flush());
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr("could not be kept as it was. It is not replaced until it is kept"));
    EXPECT_EQ(told.find("Your"), told.rfind("Your")) << "told once";
    EXPECT_EQ(files::read(inDataFolder("slot.json")), damaged);
    EXPECT_EQ(files::read(inDataFolder("slot.json.bak")), backup);
    EXPECT_EQ(keptFiles(), std::vector<std::string>{});

    testing::internal::CaptureStderr();
    EXPECT_TRUE(slot.flush()) << "there is room again";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Your damaged saved game is kept"));
    EXPECT_EQ(keptFiles(), std::vector{damaged});
    EXPECT_EQ(stored(), Value("whole, and played on"));
    EXPECT_EQ(files::read(inDataFolder("slot.json.bak")), damaged);
}

/// The names in the data folder that end in `extension`, in order.
std::vector<std::string> namesEndingIn(std::string_view extension) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) {
        if (entry.path().filename().string().ends_with(extension)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

TEST(Storage, ARecordThatTookTheSavesPlaceDuringPlayIsKeptBesideItBeforeASaveReplacesIt) {
    support::StageDriver driver;
    constexpr const char* RUNNING = "0.2.9";
    const auto laptops = [](const char* version) {
        return fmt::format(R"({{"payload":"the laptop's play","version":"{}"}})", version);
    };
    const fs::perms PRIVATE = fs::perms::owner_read | fs::perms::owner_write;
    const fs::path synced = inDataFolder("slot.json").parent_path().parent_path() / "synced";
    const struct {
        const char* why;
        bool fileAtStart;
        std::string arriving;  ///< Empty: a copy of the game's own last save comes back.
        fs::perms mode;
        bool linked = false;  ///< The save links into a synced folder, where the record arrives.
    } cases[] = {
        {"this version's", true, laptops(RUNNING), PRIVATE},
        {"an earlier version's", true, laptops("0.2.4"), PRIVATE | fs::perms::group_read},
        {"one from before the version mark", true, R"({"payload":"the laptop's play"})", PRIVATE},
        {"one that arrives before a fresh start's first save", false, laptops(RUNNING), PRIVATE},
        {"one that arrives where the save links to", true, laptops(RUNNING), PRIVATE | fs::perms::others_read, true},
        {"the game's own last save, copied back by the sync tool", true, "", PRIVATE},
    };
    for (const bool inBackground : {false, true}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", row.why, inBackground ? "in the background" : "waiting for the disk"));
            destroySingletons();
            for (const fs::path& folder : {inDataFolder(""), synced}) {
                fs::remove_all(folder);
                fs::create_directories(folder);
            }
            const fs::path arrivesAt = row.linked ? synced / "save.json" : inDataFolder("slot.json");
            if (row.linked) fs::create_symlink(arrivesAt, inDataFolder("slot.json"));
            if (row.fileAtStart) files::write(arrivesAt, R"({"payload":"loaded","version":"0.2.9"})");
            StorageSlot slot(SlotFiles::read("slot", RUNNING), "saved game");
            const auto save = [&](const char* payload) {
                slot.set("payload", payload);
                if (!inBackground) return slot.flush();
                slot.flushInBackground();
                return slot.finishWrites() == std::nullopt;
            };
            if (row.fileAtStart) {
                ASSERT_TRUE(save("played"));
            }

            // A sync tool renames another machine's record over the save.
            const std::string arriving = row.arriving.empty() ? *files::read(arrivesAt) : row.arriving;
            files::write(synced / "arriving", arriving);
            fs::permissions(synced / "arriving", row.mode);
            fs::rename(synced / "arriving", arrivesAt);
            testing::internal::CaptureStderr();
            ASSERT_TRUE(save("played on"));
            driver.step();
            const std::string told = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Value::fromJson(*files::read(inDataFolder("slot.json"))).find("payload")->toJson(),
                      "\"played on\"");
            EXPECT_EQ(fs::is_symlink(inDataFolder("slot.json")), row.linked);

            if (row.arriving.empty()) {
                EXPECT_EQ(namesEndingIn(".arrived"), std::vector<std::string>{}) << "the game's own save was kept";
                EXPECT_EQ(told, "");
                continue;
            }
            ASSERT_EQ(namesEndingIn(".arrived"), std::vector<std::string>{"slot.json.arrived"});
            const fs::path kept = inDataFolder("slot.json.arrived");
            EXPECT_EQ(files::read(kept), arriving);
            EXPECT_EQ(fs::status(kept).permissions(), row.mode);
            EXPECT_THAT(told, testing::AllOf(HasSubstr("Your saved game was replaced during play by a file that this "
                                                       "game did not write"),
                                             HasSubstr(fmt::format("kept as {}", kept.string()))));
            EXPECT_TRUE(driver.shows("was replaced during play")) << "told in the game too";

            // The game's own saves after it keep nothing more; another arrival takes the next number.
            ASSERT_TRUE(save("played on more"));
            ASSERT_TRUE(save("and more"));
            EXPECT_EQ(namesEndingIn(".arrived"), std::vector<std::string>{"slot.json.arrived"});
            files::write(synced / "arriving", laptops("0.2.8"));
            fs::rename(synced / "arriving", arrivesAt);
            ASSERT_TRUE(save("and more again"));
            EXPECT_EQ(files::read(inDataFolder("slot.json-2.arrived")), laptops("0.2.8"));
            EXPECT_EQ(files::read(kept), arriving);
        }
    }
}

TEST(Storage, TheCheckBeforeReplacingReadsTheFolderThatTheWriteReplacesIn) {
    constexpr const char* RUNNING = "0.2.9";
    const std::string later = R"({"payload":"a later machine's","version":"0.3"})";
    const std::string earlier = R"({"payload":"an earlier machine's","version":"0.2.1"})";
    const fs::path folder = inDataFolder("slot.json").parent_path();
    const fs::path moved = folder.parent_path() / "moved away";
    for (const char* name : {"slot.json", "slot.json.bak"}) {
        SCOPED_TRACE(name);
        destroySingletons();
        fs::remove_all(folder);
        fs::remove_all(moved);
        StorageSlot slot(SlotFiles::read("slot", RUNNING), "saved game");
        slot.set("payload", "first");
        ASSERT_TRUE(slot.flush());
        ASSERT_TRUE(slot.flush());

        // While the write holds its new file in the folder, the later file arrives there, the folder is renamed, and
        // another with a harmless file takes its name.
        landings.holdNextSync = true;
        std::jthread swapper([&] {
            while (!landings.holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            files::write(folder / name, later);
            fs::rename(folder, moved);
            fs::create_directories(folder);
            files::write(folder / name, earlier);
            landings.holding = false;
        });
        slot.set("payload", "played on");
        EXPECT_FALSE(slot.flush());
        swapper.join();
        EXPECT_EQ(files::read(moved / name), later) << "the later version's file was replaced";
        EXPECT_THAT(slot.finishWrites(), testing::Optional(HasSubstr("which is later than this Corvantis 0.2.9")));
    }
}

/// What a game started on `dataFolder` in a child process says: "started", or why it was refused.
std::string startInChild(const fs::path& dataFolder) {
    int pipe[2];
    EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        std::string said = "started";
        try {
            destroySingletons();  // Closes only the child's copies of this game's locks.
            LaunchSettings::get_instance().dataFolder = dataFolder;
            const StorageSlot slot("slot", "saved game");
        } catch (const StorageError& error) {
            said = error.what();
        }
        _exit(::write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    close(pipe[1]);
    std::string said;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) said.append(buffer.data(), count);
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return said;
}

TEST(Storage, OneGamePlaysASaveHoweverItIsReached) {
    const fs::path folder = inDataFolder("slot.json").parent_path();
    const fs::path beside = folder.parent_path();
    const fs::path other = beside / "other data";
    const fs::path synced = beside / "synced";
    const struct {
        const char* why;
        std::function<void()> lay;  ///< Lays out the saves of the data folder and of `other`.
        fs::path held;              ///< The folder that the refusal names.
    } cases[] = {
        {"both saves link to one file",
         [&] {
             fs::create_symlink(synced / "save.json", inDataFolder("slot.json"));
             fs::create_symlink(synced / "save.json", other / "slot.json");
         },
         synced},
        {"one save links to the other",
         [&] {
             files::write(other / "slot.json", R"({"payload":"whole"})");
             fs::create_symlink(other / "slot.json", inDataFolder("slot.json"));
         },
         other},
    };
    for (const bool thisOneFirst : {true, false}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(fmt::format("{}, {} started first", row.why, thisOneFirst ? "this game" : "the other"));
            destroySingletons();
            for (const fs::path& made : {folder, other, synced}) {
                fs::remove_all(made);
                fs::create_directories(made);
            }
            files::write(synced / "save.json", R"({"payload":"whole"})");
            row.lay();
            if (thisOneFirst) {
                const StorageSlot slot("slot", "saved game");
                const std::string said = startInChild(other);
                EXPECT_THAT(said, HasSubstr("already running on"));
                EXPECT_THAT(said, HasSubstr(row.held.string()));
                continue;
            }
            // The other game is this process's child, which holds its folders while it runs.
            int ready[2];
            int done[2];
            ASSERT_EQ(::pipe(ready), 0);
            ASSERT_EQ(::pipe(done), 0);
            const pid_t otherGame = fork();
            if (otherGame == 0) {
                destroySingletons();
                LaunchSettings::get_instance().dataFolder = other;
                const StorageSlot slot("slot", "saved game");
                char byte = 0;
                _exit(::write(ready[1], "r", 1) == 1 && ::read(done[0], &byte, 1) >= 0 ? 0 : 1);
            }
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            EXPECT_THAT([] { StorageSlot("slot", "saved game"); },
                        ThrowsMessage<StorageError>(
                            testing::AllOf(HasSubstr("already running on"), HasSubstr(row.held.string()))));
            ASSERT_EQ(::write(done[1], "d", 1), 1);
            waitpid(otherGame, nullptr, 0);
            for (const int end : {ready[0], ready[1], done[0], done[1]}) close(end);
            destroySingletons();
            EXPECT_NO_THROW(StorageSlot("slot", "saved game")) << "the folders are free once the other game ends";
        }
    }
}

TEST(Storage, ASaveThatIsLinkedElsewhereDuringPlayClaimsTheFolderItNowLeadsInto) {
    const fs::path synced = inDataFolder("slot.json").parent_path().parent_path() / "synced";
    fs::remove_all(synced);
    fs::create_directories(synced);
    StorageSlot slot("slot", "saved game");
    slot.set("payload", "first");
    ASSERT_TRUE(slot.flush());
    EXPECT_TRUE(files::tryLock(synced)) << "claimed before the save led there";

    fs::rename(inDataFolder("slot.json"), synced / "save.json");
    fs::create_symlink(synced / "save.json", inDataFolder("slot.json"));
    slot.set("payload", "second");
    ASSERT_TRUE(slot.flush());
    EXPECT_FALSE(files::tryLock(synced)) << "a second game could play the save through its own link";

    // Here another game holds the folder that the link comes to lead into: nothing is written there.
    const fs::path elsewhere = synced.parent_path() / "elsewhere";
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    files::write(elsewhere / "save.json", R"({"payload":"the other game's"})");
    const auto otherGame = files::tryLock(elsewhere);
    ASSERT_TRUE(otherGame);
    fs::remove(inDataFolder("slot.json"));
    fs::create_symlink(elsewhere / "save.json", inDataFolder("slot.json"));
    slot.set("payload", "third");
    EXPECT_FALSE(slot.flush());
    EXPECT_THAT(slot.finishWrites(),
                testing::Optional(HasSubstr("already running on the folder " + elsewhere.string())));
    EXPECT_EQ(files::read(elsewhere / "save.json"), R"({"payload":"the other game's"})");
}

TEST(Storage, AnotherUsersNameAtTheBackupsIsToldAndWhatThePlayerCannotRemoveNamesAnotherDataFolder) {
    if (!support::playsAnotherUserHere()) return;
    constexpr const char* WAY_AROUND = "You cannot remove it: start the game with --data-dir and a folder of your own";
    const struct {
        const char* why;
        const char* name;
        bool isLink;
        bool isSticky;  ///< The folder that all may write has the sticky bit, so that none may remove another's name.
        const char* told;
    } cases[] = {
        {"their link at the backup's name", "slot.json.bak", true, true,
         "slot.json.bak is a link made by user 4242, not by you, so it was not followed as the backup of your saved "
         "game, and no backup is kept while it is there."},
        {"their file at the backup's name", "slot.json.bak", false, true,
         "slot.json.bak belongs to user 4242, not to you, so it was not read as the backup of your saved game, and no "
         "backup is kept while it is there."},
        {"their file at the save's name", "slot.json", false, true,
         "slot.json belongs to user 4242, not to you, so it was not read as your saved game, and your saved game "
         "cannot be saved until it is moved away."},
        {"their link at the backup's name, where the player may remove it", "slot.json.bak", true, false,
         "slot.json.bak is a link made by user 4242, not by you, so it was not followed"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        destroySingletons();
        const fs::path folder = inDataFolder("slot.json").parent_path();
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all | (row.isSticky ? fs::perms::sticky_bit : fs::perms::none));
        const std::string whole = R"({"payload":"whole, the player's"})";
        if (std::string_view(row.name) != "slot.json") {
            files::write(inDataFolder("slot.json"), whole);
            EXPECT_EQ(lchown(inDataFolder("slot.json").c_str(), OTHER, OTHER), 0);
        }
        if (row.isLink) {
            fs::create_symlink("/etc/hostname", inDataFolder(row.name));
        } else {
            files::write(inDataFolder(row.name), whole);
        }
        EXPECT_EQ(lchown(inDataFolder(row.name).c_str(), INTRUDER, INTRUDER), 0);

        const std::optional<std::string> said = inChildAs(OTHER, [] {
            testing::internal::CaptureStderr();
            StorageSlot slot("slot", "saved game");
            slot.set("payload", "played on");
            const std::string saved = slot.flush() ? "saved" : slot.finishWrites().value_or("");
            return testing::internal::GetCapturedStderr() + "\n" + saved;
        });
        ASSERT_TRUE(said);
        EXPECT_THAT(*said, HasSubstr(inDataFolder(row.told).string()));
        if (row.isSticky) {
            EXPECT_THAT(*said, HasSubstr(fmt::format("{} {}", row.told, WAY_AROUND)));
        } else {
            EXPECT_THAT(*said, testing::Not(HasSubstr(WAY_AROUND)));
        }
        if (std::string_view(row.name) == "slot.json") {
            EXPECT_THAT(*said, HasSubstr(fmt::format("so it is not replaced. {}", WAY_AROUND)));
        } else {
            EXPECT_THAT(*said, testing::EndsWith("\nsaved"));
        }
        EXPECT_EQ(fs::symlink_status(inDataFolder(row.name)).type(),
                  row.isLink ? fs::file_type::symlink : fs::file_type::regular);
    }
}

TEST(Storage, AFolderOnTheSavesWayThatAnotherUserOwnsIsToldAtTheStart) {
    if (!support::playsAnotherUserHere()) return;
    const fs::path folder = inDataFolder("slot.json").parent_path();
    const fs::path above = folder.parent_path();
    const fs::path synced = above / "synced";
    const struct {
        const char* why;
        fs::path owned;  ///< Given to the other user; none for a way that is all the player's.
        bool linked;     ///< The save links into the synced folder.
    } cases[] = {
        {"the data folder", folder, false},
        {"a folder above it", above, false},
        {"the folder that the save links into", synced, true},
        {"a way that is all the player's", {}, true},
    };
    fs::create_directories(folder);
    struct stat aboveAtFirst {};
    ASSERT_EQ(::stat(above.c_str(), &aboveAtFirst), 0);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        destroySingletons();
        EXPECT_EQ(lchown(above.c_str(), aboveAtFirst.st_uid, aboveAtFirst.st_gid), 0);
        for (const fs::path& made : {folder, synced}) {
            fs::remove_all(made);
            fs::create_directories(made);
        }
        files::write(synced / "save.json", R"({"payload":"whole"})");
        if (row.linked) fs::create_symlink(synced / "save.json", inDataFolder("slot.json"));
        if (!row.owned.empty()) {
            EXPECT_EQ(lchown(row.owned.c_str(), INTRUDER, INTRUDER), 0);
        }

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(StorageSlot("slot", "saved game"));
        const std::string told = testing::internal::GetCapturedStderr();
        if (row.owned.empty()) {
            // In a user namespace of the tests' own, the system's folders are no user's there, and are told.
            struct stat root {};
            ASSERT_EQ(::stat("/", &root), 0);
            if (root.st_uid == 0) {
                EXPECT_THAT(told, testing::Not(HasSubstr("belongs to")));
            }
            for (const fs::path& own : {folder, above, synced}) {
                EXPECT_THAT(told, testing::Not(HasSubstr(fmt::format("The folder {} belongs", own.string()))));
            }
            continue;
        }
        EXPECT_THAT(told, HasSubstr(fmt::format("The folder {} belongs to user 4242, not to you, so that user may "
                                                "remove your saved game or put another in its place",
                                                row.owned.string())));
        EXPECT_THAT(told, HasSubstr("start the game with --data-dir and a folder of your own"));
    }
    EXPECT_EQ(lchown(above.c_str(), aboveAtFirst.st_uid, aboveAtFirst.st_gid), 0);
}

}  // namespace
}  // namespace platform
