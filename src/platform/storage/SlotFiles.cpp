#include "platform/storage/SlotFiles.h"

#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

/// Keeps other instances of the game out of the data folder, from the first slot read to the end of the run.
class DataFolderClaim {
public:
    DataFolderClaim() : _lock(files::tryLock(LaunchSettings::get_instance().dataFolder)) {
        if (_lock) return;
        throw StorageError("{} is already running on the data folder {}", LaunchSettings::APPLICATION_NAME,
                           LaunchSettings::get_instance().dataFolder.string());
    }

private:
    std::optional<FileDescriptor> _lock;
};

}  // namespace

SlotFiles SlotFiles::read(const std::string& name) {
    singleton<DataFolderClaim>();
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
