#include "platform/storage/SlotFiles.h"

#include "platform/services/LaunchSettings.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {

SlotFiles SlotFiles::read(const std::string& name) {
    DataFolderClaim::claim();
    SlotFiles found;
    found.file = LaunchSettings::get_instance().dataFolder / (name + ".json");
    found.backup = found.file.string() + ".bak";
    found.fileBytes = files::read(found.file);
    try {
        found.backupBytes = files::read(found.backup);
    } catch (const StorageError&) {
        if (!found.fileBytes) throw;
        found.backupFailure = std::current_exception();
    }
    return found;
}

}  // namespace platform
