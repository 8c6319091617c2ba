#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ScopedHandle.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Readability.h"
#include "platform/storage/SlotFiles.h"
#include "platform/storage/Value.h"

namespace platform {

/// One named set of entries, kept as `<name>.json` in the data folder with the last good version beside it as
/// `.bak`. Trouble that the game can live with (a damaged file, a refused write) is shown to the player as a notice.
/// A damaged file is never lost: it is kept under a new name in the data folder before anything replaces it, and so is
/// a file that took the place of the slot's file during play. Every write goes through one FileWriter, so writes land
/// in the order they were asked for, and each holds the claim on the folders first (DataFolderClaim).
class StorageSlot {
public:
    /// Tells how much of the entries of a file that parses the slot's owner can use.
    using Judge = std::function<Readability(const Value& entries)>;

    /// `subject` is what the notices call the content. A file that `judge` cannot use whole is damaged: the backup
    /// is used in its place when the backup is whole, and the better part of the two otherwise. Without a judge,
    /// every file that parses is whole. Throws StorageError when another process uses the data folder, or when the
    /// file exists but cannot be read or kept: starting afresh would bury the player's progress.
    StorageSlot(const std::string& name, std::string subject, const Judge& judge = {});
    /// The same, with the files read already by SlotFiles::read(). Every write names the version that they were read
    /// for, if any.
    StorageSlot(SlotFiles found, std::string subject, const Judge& judge = {});
    StorageSlot(StorageSlot&&) = delete;  // The report of background writes holds this address.

    /// The entry, or null when it is absent.
    const Value& get(std::string_view entry) const;
    void set(std::string_view entry, Value value);

    /// Writes every entry to the device, after any write still in the background. False when the write was refused;
    /// the old file is then whole, and the next flush tries again. A damaged file that could not be kept yet is kept
    /// first; until that succeeds, every write is refused. Once a write has found the file or its backup replaced by
    /// that of a later version, nothing more is written, for the rest of the run.
    bool flush();
    /// Writes every entry without waiting for the device. A refusal is shown between two frames, as flush() shows it.
    void flushInBackground();
    /// Whether the last write whose outcome is known was refused, or writes wait until a damaged file is kept.
    bool get_lastWriteRefused() const { return _refusalShown; }
    /// Waits for the writes under way. When the last of them was refused, or none could be made, gives one line for
    /// the player that tells since when the play is not on the device, and why. The moment is given with its date
    /// when it was not today.
    std::optional<std::string> finishWrites();

    /// The owner found a part of the entries unusable after all: keeps the file that they were read from, as it was
    /// read, and tells the player. Only the first damage of a run is told, and a file that is kept is not kept again.
    /// When it cannot be kept (a full disk), nothing replaces the file or its backup until a later write keeps it.
    void keepAsRead();

    const std::filesystem::path& get_file() const { return _file; }

private:
    enum class Found { NOTHING, DAMAGED, PART, WHOLE };
    struct Reading {
        Found found = Found::NOTHING;
        Value entries;
        std::string bytes;
    };

    FileWriter& writer();
    /// Names this program's version beside the entries, for the write about to be made.
    void markVersion();
    bool report(const FileWriter::Outcome& outcome);
    /// Tells where the files that took the place of the slot's file were kept.
    void tellKept(const FileWriter::Outcome& outcome) const;
    /// A file too large for a slot is damaged without a look at what it holds.
    static Reading judgeFile(const std::filesystem::path& file, std::optional<std::string> text, bool tooLarge,
                             const Judge& judge);
    /// Decides what to go on with when the file is not whole, and keeps whatever is damaged.
    void settle(Reading& main, Reading& backup);
    /// Keeps a damaged file that could not be kept before; false while it still cannot be.
    bool keepBeforeReplacing();
    /// Tells of the files and links of another user that have the names of the file or the backup, and what that
    /// costs, and of the folders on the way that another user may empty.
    void warnOfOthers(const SlotFiles& found) const;
    /// Only the first damage of a run is told; a missing file does not count.
    void warnOf(std::string_view state, std::string_view outcome, bool isKept);

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::string _subject;
    std::string _version;  ///< Empty for a slot whose files name no version.
    /// What the file held when it was read, until the writer takes it: the file that is the game's own.
    std::optional<std::string> _foundBytes;
    Value _entries = Value::Object{};
    /// The file that the entries came from, while no copy of it is kept.
    std::optional<std::string> _unkeptBytes;
    /// Those bytes are damaged, and the file that holds them may be the only copy: it must be kept before any write.
    bool _keepPending = false;
    bool _damageShown = false;
    bool _refusalShown = false;
    /// A write found a later version's file in the place of the slot's files: no write of this run may replace it.
    bool _laterVersionFound = false;
    /// Why the last write was refused, while get_lastWriteRefused().
    std::string _refusal;
    /// The wall time when a write of this run last reached the device.
    std::optional<std::int64_t> _lastWritten;
    std::unique_ptr<FileWriter> _writer;  ///< Made by the first write.
    ScopedHandle _reporting;              // After the writer, so that it is cancelled first.
};

}  // namespace platform
