#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/storage/FileDescriptor.h"

namespace platform {

/// Keeps other instances of the game out of the data folder, from the first slot read to the end of the run, by a lock
/// on the folder. The lock goes with the folder wherever it is moved, so a folder that the player deletes or renames
/// during play is claimed again when a write makes it anew; one that another instance has claimed meanwhile gets
/// nothing, since two games on one path would each replace the other's progress.
class DataFolderClaim {
public:
    /// Claims the data folder for the rest of the run, making it if need be. Throws StorageError when another
    /// instance holds it.
    static void claim();

    /// Before anything is written to `file`: when it lies in the claimed data folder, makes sure that the folder on
    /// that path is the one claimed, claiming it again when it was made anew. Throws StorageError when another
    /// instance holds it. Any thread may call it.
    static void holdFor(const std::filesystem::path& file);

    DataFolderClaim();

private:
    void hold();

    const std::filesystem::path _folder;
    std::mutex _mutex;
    std::optional<FileDescriptor> _lock;
};

}  // namespace platform
