#include "platform/storage/SlotFiles.h"

#include "platform/services/LaunchSettings.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/LaterVersionCheck.h"
#include "platform/storage/Place.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

/// The bytes of `file` when it is the player's and not too large; else notes whose it is, or that it is too large.
std::optional<std::string> readOwn(const std::filesystem::path& file, std::optional<SlotFiles::OthersName>& others,
                                   bool& tooLarge) {
    files::OwnFile found = files::readOwn(file);
    if (found.otherOwner) others = SlotFiles::OthersName{files::userName(*found.otherOwner), false, found.wayAround};
    tooLarge = found.tooLarge;
    return std::move(found.bytes);
}

/// The same for the backup, which may also be another user's link: like their file, it is not the player's, and
/// stays.
std::optional<std::string> readOwnBackup(const std::filesystem::path& file,
                                         std::optional<SlotFiles::OthersName>& others, bool& tooLarge) {
    try {
        return readOwn(file, others, tooLarge);
    } catch (const files::OthersLinkError& error) {
        if (!error.isLastName) throw;
        others = SlotFiles::OthersName{files::userName(error.owner), true, error.wayAround};
        return std::nullopt;
    }
}

std::vector<SlotFiles::OthersFolder> othersFoldersOn(const std::filesystem::path& file) {
    std::vector<SlotFiles::OthersFolder> folders;
    try {
        for (const auto& [folder, owner] : files::findPlace(file, "read").othersFolders) {
            folders.push_back({folder, files::userName(owner)});
        }
    } catch (const StorageError&) {
        // The file's own read says why the way cannot be walked.
    }
    return folders;
}

}  // namespace

SlotFiles SlotFiles::read(const std::string& name, std::string version) {
    DataFolderClaim::claim();
    SlotFiles found;
    found.file = LaunchSettings::get_instance().dataFolder / (name + ".json");
    found.backup = found.file.string() + ".bak";
    DataFolderClaim::holdFor(found.file);
    found.fileBytes = readOwn(found.file, found.fileOfOthers, found.fileTooLarge);
    try {
        found.backupBytes = readOwnBackup(found.backup, found.backupOfOthers, found.backupTooLarge);
    } catch (const StorageError&) {
        if (!found.fileBytes && !found.fileTooLarge) throw;
        found.backupFailure = std::current_exception();
    }
    found.othersFolders = othersFoldersOn(found.file);
    if (!version.empty()) {
        const LaterVersionCheck check(version);
        // Both, since either may be used or replaced: the backup when the file is damaged, or by the next save.
        if (found.fileBytes) check.refuseLater("read", found.file, *found.fileBytes);
        if (found.backupBytes) check.refuseLater("read", found.backup, *found.backupBytes);
        found.version = std::move(version);
    }
    return found;
}

}  // namespace platform
