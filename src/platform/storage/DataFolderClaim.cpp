#include "platform/storage/DataFolderClaim.h"

#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Singleton.h"
#include "platform/core/Terminal.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path withoutTrailingSeparator(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

bool isWithin(const fs::path& folder, const fs::path& file) {
    const fs::path normal = file.lexically_normal();
    return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
}

FileDescriptor lockOrRefuse(const fs::path& folder, std::string_view refusal) {
    std::optional<FileDescriptor> lock = files::tryLock(folder);
    if (!lock) {
        throw StorageError("{} {} the data folder {}", LaunchSettings::APPLICATION_NAME, refusal, folder.string());
    }
    return std::move(*lock);
}

}  // namespace

DataFolderClaim::DataFolderClaim()
    : _folder(withoutTrailingSeparator(LaunchSettings::get_instance().dataFolder)),
      _lock(lockOrRefuse(_folder, "is already running on")) {}

void DataFolderClaim::claim() {
    singleton<DataFolderClaim>();
}

void DataFolderClaim::holdFor(const fs::path& file) {
    // Made before any slot that writes from a thread of its own, and gone only after every such slot.
    DataFolderClaim* claim = existingSingleton<DataFolderClaim>();
    if (claim && isWithin(claim->_folder, file)) claim->hold();
}

void DataFolderClaim::hold() {
    const std::scoped_lock lock(_mutex);
    struct stat onThePath {};
    struct stat held {};
    if (::stat(_folder.c_str(), &onThePath) == 0 && ::fstat(_lock->get(), &held) == 0 &&
        onThePath.st_dev == held.st_dev && onThePath.st_ino == held.st_ino) {
        return;
    }
    _lock.emplace(lockOrRefuse(_folder, "was started again meanwhile, and holds"));
    // From the writer's thread too, so not through the trace, which belongs to the game's thread.
    printLine(fmt::format("The data folder {} was made anew, and is claimed again", _folder.string()));
}

}  // namespace platform
