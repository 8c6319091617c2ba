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
std::optional<std::string> readOwn(const std::filesystem::path& file, std::string& ownedBy, bool& tooLarge) {
    files::OwnFile found = files::readOwn(file);
    if (found.otherOwner) ownedBy = files::userName(*found.otherOwner);
    tooLarge = found.tooLarge;
    return std::move(found.bytes);
}

}  // namespace

SlotFiles SlotFiles::read(const std::string& name, std::string version) {
    DataFolderClaim::claim();
    SlotFiles found;
    found.file = LaunchSettings::get_instance().dataFolder / (name + ".json");
    found.backup = found.file.string() + ".bak";
    found.fileBytes = readOwn(found.file, found.fileOwnedBy, found.fileTooLarge);
    try {
        found.backupBytes = readOwn(found.backup, found.backupOwnedBy, found.backupTooLarge);
    } catch (const StorageError&) {
        if (!found.fileBytes && !found.fileTooLarge) throw;
        found.backupFailure = std::current_exception();
    }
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
