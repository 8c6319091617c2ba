#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/ArrivalKeeper.h"
#include "platform/storage/LaterVersionCheck.h"
#include "platform/storage/Value.h"

namespace platform {

/// Replaces one file through files::write on a thread of its own, so that the game does not wait for the disk.
/// Values are written one at a time, in the order they were handed over. A value still waiting when a newer one comes
/// is dropped, since the newer one holds all that it did; so an older value never lands after a newer one. A file that
/// took the place of the one the writer last found or wrote is kept before a write replaces it (ArrivalKeeper). The
/// methods belong to the one thread that owns the writer; only the writing happens on the other.
class FileWriter {
public:
    /// How a write ended: `refusal` is empty when the value reached the device, else the reason it did not.
    struct Outcome {
        std::string refusal;
        /// The write was refused since the file or the backup that it would replace names a later version, or a
        /// mark that is no version (LaterVersionCheck).
        bool isLaterVersion = false;
        /// Where the files that took the place of the file were kept, by this write and by those whose outcomes
        /// nobody took.
        std::vector<std::filesystem::path> kept;
    };

    /// What the writer knows of the file before its first write.
    struct Start {
        /// The running program's: no write replaces a file or a backup of a later version. None when empty.
        std::string version;
        /// What the file held when its owner read it; nothing when there was none.
        std::optional<std::string> found;
        /// Runs on the writer's thread before each write, and throws to refuse it.
        std::function<void()> beforeEachWrite;
    };

    FileWriter(std::filesystem::path file, std::filesystem::path backup, Start start);
    /// Writes what is still waiting, then ends the thread.
    ~FileWriter();

    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Returns at once. The value is made into text on the writer's thread.
    void writeLater(Value value);
    /// Waits until everything handed over is written, and gives the outcome of the last write, unless takeOutcome()
    /// gave it already.
    std::optional<Outcome> finish();
    /// The outcome of the last write that ended since the last call, if one did; never waits for the disk.
    std::optional<Outcome> takeOutcome();

private:
    void run(const std::stop_token& stopToken);
    Outcome write(const Value& value);

    const std::filesystem::path _file;
    const std::filesystem::path _backup;
    const std::optional<LaterVersionCheck> _check;
    const std::function<void()> _beforeEachWrite;
    ArrivalKeeper _arrivals;  ///< The writer's thread alone uses it.
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<Value> _waiting;
    std::uint64_t _handedOver = 0;  ///< Values handed over so far.
    std::uint64_t _settled = 0;     ///< Of those, how many are written or dropped for a newer one.
    std::optional<Outcome> _outcome;
    std::jthread _thread;  // Last, so that it ends before what it uses.
};

}  // namespace platform
