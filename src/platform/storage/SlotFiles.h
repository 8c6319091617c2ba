#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// A slot's file and its backup as a start finds them, read before anything judges what they hold. So a start that
/// must be refused (another instance on the data folder, a file that cannot be read) is refused before anything shows,
/// while the judging can wait for the owner of the content.
struct SlotFiles {
    std::filesystem::path file;
    std::filesystem::path backup;
    std::optional<std::string> fileBytes;    ///< Nothing when there is no file.
    std::optional<std::string> backupBytes;  ///< Nothing when there is no backup, or it could not be read.
    /// Why the backup could not be read. It matters only when the file is not whole, which its judge tells.
    std::exception_ptr backupFailure;

    /// Claims the data folder for the rest of the run, then reads `<name>.json` and its `.bak`. Throws StorageError
    /// when another process uses the data folder, when the file exists but cannot be read, and when the backup cannot
    /// be read though there is no file: starting afresh would bury the player's progress.
    static SlotFiles read(const std::string& name);
};

}  // namespace platform
