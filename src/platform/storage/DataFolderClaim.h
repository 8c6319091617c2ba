#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/storage/FileDescriptor.h"

namespace platform {

/// Keeps other instances of the game off the data folder, and off every folder that a slot's file leads into, from the
/// first slot read to the end of the run, by a lock on each folder. So two games never share a save, whether they are
/// started on one data folder or on two whose saves link to one file. The lock goes with the folder wherever it is
/// moved, so a data folder that the player deletes or renames during play is claimed again when a write makes it anew;
/// one that another instance has claimed meanwhile gets nothing, since two games on one save would each replace the
/// other's progress.
class DataFolderClaim {
public:
    /// Claims the data folder for the rest of the run, making it if need be. Throws StorageError when another
    /// instance holds it.
    static void claim();

    /// Before anything is written to `file`, a slot's file in the data folder: makes sure that the folder on that path
    /// is the one claimed, claiming it again when it was made anew, and claims the folder that holds what `file` leads
    /// to, when that is another. Throws StorageError, saying that the game is already running there, when another
    /// instance holds either. Any thread may call it; it does nothing before claim().
    static void holdFor(const std::filesystem::path& file);

    DataFolderClaim();

private:
    void hold();
    void holdTargetOf(const std::filesystem::path& file);
    /// Whether one of the locks held is on the folder open as `folder`.
    bool holds(const FileDescriptor& folder) const;

    const std::filesystem::path _folder;
    std::mutex _mutex;
    std::optional<FileDescriptor> _lock;
    /// The folders that slots' files lead into, outside the data folder, by the file.
    std::map<std::filesystem::path, FileDescriptor> _targets;
};

}  // namespace platform
