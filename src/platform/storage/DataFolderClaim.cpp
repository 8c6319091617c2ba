#include "platform/storage/DataFolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Singleton.h"
#include "platform/core/Terminal.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Place.h"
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

bool isSameFolder(const FileDescriptor& one, const FileDescriptor& other) {
    struct stat first {};
    struct stat second {};
    return ::fstat(one.get(), &first) == 0 && ::fstat(other.get(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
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
    if (!claim || !isWithin(claim->_folder, file)) return;
    const std::scoped_lock lock(claim->_mutex);
    claim->hold();
    claim->holdTargetOf(file);
}

void DataFolderClaim::hold() {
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

void DataFolderClaim::holdTargetOf(const fs::path& file) {
    std::optional<files::Place> place;
    try {
        place.emplace(files::findPlace(file, "read"));
    } catch (const StorageError&) {
        return;  // Nothing can be written through such a link either, and the write says why.
    }
    if (place->error) return;
    FileDescriptor folder(::openat(place->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || holds(folder)) return;
    // Any failure but EWOULDBLOCK means a file system without locks, on which the game should still run.
    if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StorageError("{} is already running on the folder {}, which holds what {} leads to",
                           LaunchSettings::APPLICATION_NAME, place->path.parent_path().string(), file.string());
    }
    _targets.insert_or_assign(file, std::move(folder));
}

bool DataFolderClaim::holds(const FileDescriptor& folder) const {
    return isSameFolder(*_lock, folder) ||
           std::ranges::any_of(_targets, [&](const auto& target) { return isSameFolder(target.second, folder); });
}

}  // namespace platform
