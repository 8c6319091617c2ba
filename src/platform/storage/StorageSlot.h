#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/ScopedHandle.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Value.h"

namespace platform {

/// One named set of entries, kept as `<name>.json` in the data folder with the last good version beside it as
/// `.bak`. Trouble that the game can live with (a damaged file, a refused write) is shown to the player as a notice.
/// Every write goes through one FileWriter, so writes land in the order they were asked for.
class StorageSlot {
public:
    /// `subject` is what the notices call the content. Throws StorageError when another process uses the data folder,
    /// or when the file exists but cannot be read: starting afresh would bury the player's progress.
    StorageSlot(const std::string& name, std::string subject);
    StorageSlot(StorageSlot&&) = delete;  // The report of background writes holds this address.

    /// The entry, or null when it is absent.
    const Value& get(std::string_view entry) const;
    void set(std::string_view entry, Value value);

    /// Writes every entry to the device, after any write still in the background. False when the write was refused;
    /// the old file is then whole, and the next flush tries again.
    bool flush();
    /// Writes every entry without waiting for the device. A refusal is shown between two frames, as flush() shows it.
    void flushInBackground();
    /// Whether the last write whose outcome is known was refused.
    bool get_lastWriteRefused() const { return _refusalShown; }

    const std::filesystem::path& get_file() const { return _file; }

private:
    enum class Found { NOTHING, DAMAGED, GOOD };

    Found readFrom(const std::filesystem::path& file);
    FileWriter& writer();
    bool report(const FileWriter::Outcome& outcome);

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::string _subject;
    Value _entries = Value::Object{};
    bool _refusalShown = false;
    std::unique_ptr<FileWriter> _writer;  ///< Made by the first write.
    ScopedHandle _reporting;              // After the writer, so that it is cancelled first.
};

}  // namespace platform
