#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A slot's file and its backup as a start finds them, read before anything judges what they hold. So a start that
/// must be refused (another instance on the data folder, a file that cannot be read, a file of a later version) is
/// refused before anything shows or is written, while the judging can wait for the owner of the content.
struct SlotFiles {
    /// Another user's file or link at one of the slot's names.
    struct OthersName {
        std::string owner;  ///< For the player.
        bool isLink = false;
        /// What the player can do about it (files::wayAround()).
        std::string wayAround;
    };
    /// A folder on the way to the slot's file that belongs to another user.
    struct OthersFolder {
        std::filesystem::path folder;
        std::string owner;  ///< For the player.
    };

    std::filesystem::path file;
    std::filesystem::path backup;
    std::optional<std::string> fileBytes;  ///< Nothing when there is no file, or it is too large.
    std::optional<std::string>
        backupBytes;  ///< Nothing when there is no backup, or it could not be read or is too large.
    /// The file or the backup holds more than a slot's file may (files::MOST_SLOT_FILE_BYTES). It is damage, and
    /// was not read whole.
    bool fileTooLarge = false;
    bool backupTooLarge = false;
    /// Why the backup could not be read. It matters only when the file is not whole, which its judge tells.
    std::exception_ptr backupFailure;
    /// The version that the slot's writes name; empty for a slot whose files name none.
    std::string version;
    /// The file or the backup when it is another user's than the player's or root's. Such a file is not read, and
    /// counts as none (files::readOwn).
    std::optional<OthersName> fileOfOthers;
    std::optional<OthersName> backupOfOthers;
    /// The folders on the way to the file that belong to another user, who may move the file away.
    std::vector<OthersFolder> othersFolders;

    /// Claims the data folder, and the folder that the file leads into, for the rest of the run, then reads
    /// `<name>.json` and its `.bak`. Throws StorageError when another process uses either folder, when the file exists
    /// but cannot be read, and when the backup cannot be read though there is no file: starting afresh would bury the
    /// player's progress. A file or link of another user at either name is none of these: it is not the player's
    /// progress, and the player may not be able to remove it.
    ///
    /// With a `version` (this program's), the files name the version that wrote them. A file or backup that names a
    /// later one, or a mark that is no version, throws StorageError too: this program would take the later names
    /// for damage and save over both files without them. A file without the mark is of an earlier version; a file
    /// that does not parse names nothing, and is judged as damage.
    static SlotFiles read(const std::string& name, std::string version = {});
};

}  // namespace platform
