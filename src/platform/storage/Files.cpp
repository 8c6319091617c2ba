#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/storage/BoundedRead.h"
#include "platform/storage/DiskSync.h"
#include "platform/storage/Place.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TemporaryFile.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

/// The mode of a copy whose original's mode is unknown: the copy may hold anything of the player's.
constexpr mode_t PRIVATE = 0600;

[[noreturn]] void fail(std::string_view action, const fs::path& path, int code = errno) {
    throw StorageError("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code));
}

/// What a file that is not a regular one is, for the player; nothing for a regular file.
std::optional<std::string_view> oddKind(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

/// Refuses whatever is at `path` (after links) unless it is a regular file. A directory keeps the system's own word.
void refuseOdd(std::string_view action, const fs::path& file, const fs::path& path, mode_t mode) {
    if (S_ISDIR(mode)) fail(action, path, EISDIR);
    if (const auto kind = oddKind(mode)) {
        const std::string what = path == file ? "it" : path.filename().string();
        throw StorageError("Cannot {} {}: {} is {}, not a regular file", action, file.string(), what, *kind);
    }
}

/// Opens `name` in `folder` (which is at `path`) for `action` on `file`, but only as a regular file. A pipe, socket or
/// device is refused before it is opened, and again after, should one have taken its place meanwhile; the open never
/// waits for another process, and never follows a link put there since the folder was found. Gives a closed descriptor
/// when the open itself fails, with errno set.
FileDescriptor openRegular(std::string_view action, const fs::path& file, int folder, const std::string& name,
                           const fs::path& path, int flags) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(status.st_mode)) {
        refuseOdd(action, file, path, status.st_mode);
    }
    FileDescriptor opened(::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened) return opened;
    if (::fstat(opened.get(), &status) != 0) fail(action, file);
    refuseOdd(action, file, path, status.st_mode);
    // Reads and writes of a regular file never wait anyway; the flag is dropped so that they behave as usual.
    ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
    return opened;
}

FileDescriptor openRegular(std::string_view action, const fs::path& file, const Place& place, int flags) {
    return openRegular(action, file, place.folder.get(), place.name, place.path, flags);
}

/// Whether anything has the name, a link that leads nowhere included.
bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Where a write of `file` goes: to what it links to, if it is a link. Players link a save into a synced folder, and
/// the link must stay. The folder of the target is never made, since a missing one is a drive or share that is away,
/// and the file there is what the game would replace once it is back. A file of another user there is not the
/// player's to replace.
Place placeOfWrite(const fs::path& file) {
    Place place = findPlace(file, "write", true);
    if (place.error && place.linked) {
        throw StorageError("Cannot write {}: it links to {}, whose folder cannot be opened: {}", file.string(),
                           place.path.string(), std::generic_category().message(place.error));
    }
    if (place.error) fail("write", place.path, place.error);
    struct stat status {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISLNK(status.st_mode)) refuseOdd("write", file, place.path, status.st_mode);
        if (!isTrusted(status.st_uid)) {
            throw StorageError("Cannot write {}: {} belongs to {}, not to you, so it is not replaced.{}", file.string(),
                               place.path.string(), userName(status.st_uid),
                               wayAround(place.folder.get(), status.st_uid));
        }
    }
    return place;
}

/// Some file systems cannot sync a folder, and say so with EINVAL.
void syncFolder(const FileDescriptor& folder, const fs::path& file) {
    if (syncToDisk(folder.get()) != 0 && errno != EINVAL) fail("write", file);
}

bool writeAndSync(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return syncToDisk(file.get()) == 0;
}

/// A new temporary file in `folder` for the file `name`, with `mode` exactly when one is given (a save that the player
/// made private stays so, and is never readable by others even while it is written), else the usual mode less the
/// umask. Nothing when it cannot be made.
std::optional<TemporaryFile> createWithMode(int folder, const std::string& name, std::optional<mode_t> mode) {
    if (!mode) return createTemporaryFor(folder, name, 0666);
    std::optional<TemporaryFile> made = createTemporaryFor(folder, name, PRIVATE);
    // A file system that cannot take the mode keeps the private one, which is no reason to refuse the data.
    if (made) (void)::fchmod(made->descriptor.get(), *mode & 07777);
    return made;
}

/// The mode of the regular file that `place` names, if there is one.
std::optional<mode_t> modeAt(const Place& place) {
    struct stat status {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status.st_mode;
}

/// Whether the name in `folder` holds anything of another user than the player and root, whose it then stays.
bool isOthers(const FileDescriptor& folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !isTrusted(status.st_uid);
}

/// A second name for `file` as `name` in `folder`, or a copy of it there where the file system has no hard links.
/// Gives the name, or nothing when neither can be made.
std::optional<std::string> stageBackup(const Place& file, const FileDescriptor& folder, const std::string& name) {
    std::string staged = temporaryNameFor(name);
    // A link never replaces what has the name already, nor follows a link that has taken the file's place.
    if (::linkat(file.folder.get(), file.name.c_str(), folder.get(), staged.c_str(), 0) == 0) return staged;
    try {
        const FileDescriptor original = openRegular("read", file.path, file, O_RDONLY);
        struct stat status {};
        if (!original || ::fstat(original.get(), &status) != 0) return std::nullopt;
        // A file too large for the slot is damage, which is never read whole: it is no backup worth the time.
        const BoundedBytes bytes = readAtMost(original, file.path);
        if (bytes.tooLarge) return std::nullopt;
        std::optional<TemporaryFile> copy = createWithMode(folder.get(), name, status.st_mode);
        if (!copy) return std::nullopt;
        if (writeAndSync(copy->descriptor, bytes.bytes)) return std::move(copy->name);
        ::unlinkat(folder.get(), copy->name.c_str(), 0);
    } catch (const StorageError&) {
    }
    return std::nullopt;
}

/// The folder of the backup of `file`, opened once for the whole write, so that what is checked and what is replaced
/// are in one folder whatever is renamed meanwhile. Nothing when it cannot be opened: failing to keep a backup is no
/// reason to refuse the new data.
std::optional<FileDescriptor> openBackupFolder(const fs::path& file, const Place& target, const fs::path& backup) {
    if (backup.empty()) return std::nullopt;
    if (!target.linked && backup.parent_path() == file.parent_path()) {
        FileDescriptor opened(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (opened) return opened;
    }
    try {
        return openFolder(backup.parent_path(), "write", true);
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

/// Gives the file a second name in `folder` rather than moving it, so that there is no moment without it. Failing to
/// keep a backup is no reason to refuse the new data, and neither is a backup's name that another user took: that file
/// is theirs, and stays.
void keepAs(const Place& file, const FileDescriptor& folder, const std::string& name) {
    if (isOthers(folder, name)) return;
    removeLeftoversOf(folder.get(), name);
    const std::optional<std::string> staged = stageBackup(file, folder, name);
    if (staged && ::renameat(folder.get(), staged->c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), staged->c_str(), 0);
    }
}

bool isSameFolder(const FileDescriptor& one, const FileDescriptor& other) {
    struct stat first {};
    struct stat second {};
    return ::fstat(one.get(), &first) == 0 && ::fstat(other.get(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/// Lets the writer's check see what the write would replace, where it would replace it, and refuse it; a refused write
/// leaves no temporary file.
void checkBeforeReplacing(const ReplaceCheck& checkReplaced, const Place& target, const fs::path& backup,
                          const std::optional<FileDescriptor>& backupFolder, const TemporaryFile& temporary) {
    if (!checkReplaced) return;
    try {
        std::optional<Replaced> replacedBackup;
        if (backupFolder) replacedBackup = Replaced{backupFolder->get(), backup.filename().string(), backup};
        checkReplaced(Replaced{target.folder.get(), target.name, target.path}, replacedBackup);
    } catch (...) {
        ::unlinkat(target.folder.get(), temporary.name.c_str(), 0);
        throw;
    }
}

/// Replaces `file` as write() does; a file made new takes `newMode` when one is given.
void replace(const fs::path& file, std::string_view bytes, const fs::path& backup, std::optional<mode_t> newMode,
             const ReplaceCheck& checkReplaced) {
    const Place target = placeOfWrite(file);
    const int folder = target.folder.get();
    // Before the new one is made, so that a full disk has the room that they took.
    removeLeftoversOf(folder, target.name);
    const std::optional<mode_t> oldMode = modeAt(target);
    const std::optional<TemporaryFile> temporary = createWithMode(folder, target.name, oldMode ? oldMode : newMode);
    if (!temporary) fail("write", file);

    const std::optional<FileDescriptor> backupFolder = openBackupFolder(file, target, backup);
    const bool written = writeAndSync(temporary->descriptor, bytes);
    if (written) checkBeforeReplacing(checkReplaced, target, backup, backupFolder, *temporary);
    if (written && backupFolder) keepAs(target, *backupFolder, backup.filename().string());
    // Renamed within the folder found, whatever has been renamed on the path since.
    if (!written || ::renameat(folder, temporary->name.c_str(), folder, target.name.c_str()) != 0) {
        const int code = errno;
        ::unlinkat(folder, temporary->name.c_str(), 0);
        fail("write", file, code);
    }
    const FileDescriptor synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!synced) fail("write", file);
    syncFolder(synced, file);
    if (backupFolder && !isSameFolder(*backupFolder, synced)) syncFolder(*backupFolder, file);
}

/// Reads `file`, up to `most` bytes; with `ownOnly`, not when it is another user's.
OwnFile readFound(const fs::path& file, bool ownOnly, std::size_t most) {
    OwnFile found;
    const Place place = findPlace(file, "read");
    // A link that leads nowhere is no missing file: what it led to may be on a drive that is away, and a game started
    // afresh would replace it once the drive is back.
    const auto missing = [&] {
        if (!place.linked) return found;
        throw StorageError("Cannot read {}: it links to {}, which does not exist", file.string(), place.path.string());
    };
    // A folder on the way that is a file (ENOTDIR) leaves no room for the file either.
    if (place.error == ENOENT || place.error == ENOTDIR) return missing();
    if (place.error) fail("read", place.path, place.error);
    struct stat status {};
    const auto othersFile = [&] {
        found.otherOwner = status.st_uid;
        found.wayAround = wayAround(place.folder.get(), status.st_uid);
        return found;
    };
    const auto isAnotherUsers = [&] { return ownOnly && !isTrusted(status.st_uid); };
    if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && isAnotherUsers()) {
        return othersFile();
    }
    const FileDescriptor opened = openRegular("read", file, place, O_RDONLY);
    if (!opened && errno == ENOENT) return missing();
    if (!opened || ::fstat(opened.get(), &status) != 0) fail("read", file);
    if (isAnotherUsers()) return othersFile();  // Put there since it was looked at.
    BoundedBytes read = readAtMost(opened, file, most);
    found.tooLarge = read.tooLarge;
    if (!read.tooLarge) found.bytes = std::move(read.bytes);
    return found;
}

constexpr std::string_view DAMAGED = "damaged";

/// `folder/stem.extension` for the first, then `folder/stem-2.extension` and so on.
fs::path numberedName(const fs::path& folder, std::string_view stem, std::string_view extension, int number) {
    if (number == 1) return folder / fmt::format("{}.{}", stem, extension);
    return folder / fmt::format("{}-{}.{}", stem, number, extension);
}

/// Renames the file that `place` names within its folder, so that nothing overwrites it.
fs::path renameAside(const Place& place, const fs::path& file) {
    const fs::path aside = unusedName(place.path.parent_path(), place.name, DAMAGED);
    const std::string name = aside.filename().string();
    if (place.error || ::renameat(place.folder.get(), place.name.c_str(), place.folder.get(), name.c_str()) != 0) {
        fail("set aside the damaged file", file, place.error ? place.error : errno);
    }
    return aside;
}

}  // namespace

std::optional<std::string> read(const fs::path& file) {
    return readFound(file, false, UNBOUNDED).bytes;
}

OwnFile readOwn(const fs::path& file) {
    return readFound(file, true, MOST_SLOT_FILE_BYTES);
}

std::optional<std::string> readReplaced(const Replaced& replaced) {
    try {
        struct stat status {};
        if (::fstatat(replaced.folder, replaced.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || !isTrusted(status.st_uid)) {
            return std::nullopt;
        }
        const FileDescriptor opened =
            openRegular("read", replaced.path, replaced.folder, replaced.name, replaced.path, O_RDONLY);
        if (!opened || ::fstat(opened.get(), &status) != 0 || !isTrusted(status.st_uid)) return std::nullopt;
        BoundedBytes read = readAtMost(opened, replaced.path);
        if (read.tooLarge) return std::nullopt;
        return std::move(read.bytes);
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

void write(const fs::path& file, std::string_view bytes, const fs::path& backup, const ReplaceCheck& checkReplaced) {
    replace(file, bytes, backup, std::nullopt, checkReplaced);
}

fs::path unusedName(const fs::path& folder, std::string_view stem, std::string_view extension) {
    int number = 1;
    while (isTaken(numberedName(folder, stem, extension, number))) ++number;
    return numberedName(folder, stem, extension, number);
}

fs::path setAside(const fs::path& file) {
    // A link stays where it is, so that the next write goes where it leads; a copy keeps what it leads to. What is too
    // large to copy is renamed where it is, beside the link's target, and the next write puts a file in its place.
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        const OwnFile target = readFound(file, false, MOST_SLOT_FILE_BYTES);
        if (target.bytes) return keepCopy(file, *target.bytes);
        if (target.tooLarge) return renameAside(findPlace(file, "set aside"), file);
    }
    fs::path aside = unusedName(file.parent_path(), file.filename().string(), DAMAGED);
    if (std::rename(file.c_str(), aside.c_str()) != 0) fail("set aside the damaged file", file);
    return aside;
}

fs::path keepCopy(const fs::path& file, std::string_view bytes) {
    // No more users may read the copy than the file: it may be anything of the player's that was taken for a save.
    std::optional<mode_t> mode;
    try {
        mode = modeAt(findPlace(file, "read"));
    } catch (const StorageError&) {
    }
    const std::string stem = file.filename().string();
    for (int number = 1;; ++number) {
        const fs::path candidate = numberedName(file.parent_path(), stem, DAMAGED, number);
        if (!isTaken(candidate)) {
            replace(candidate, bytes, {}, mode.value_or(PRIVATE), {});
            return candidate;
        }
        // A name that cannot be read (a folder, a file of another user) is passed over, as unusedName() does, and so
        // is a copy that another user made: it is theirs to remove.
        try {
            if (readOwn(candidate).bytes == bytes) return candidate;
        } catch (const StorageError&) {
        }
    }
}

fs::path keepReplaced(const Replaced& replaced, const fs::path& file, std::string_view extension) {
    // Beside the file in the folder that the write holds, unless the file is a link that leads elsewhere.
    const FileDescriptor folder =
        replaced.path.lexically_normal() == file.lexically_normal()
            ? FileDescriptor(::openat(replaced.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
            : openFolder(file.parent_path(), "write", false);
    if (!folder) fail("keep", replaced.path);
    const std::string stem = file.filename().string();
    for (int number = 1;; ++number) {
        const fs::path kept = numberedName(file.parent_path(), stem, extension, number);
        const std::string name = kept.filename().string();
        // A link never replaces what has the name already, so a taken name passes on to the next number.
        if (::linkat(replaced.folder, replaced.name.c_str(), folder.get(), name.c_str(), 0) == 0) return kept;
        if (errno == EEXIST) continue;
        if (errno == ENOENT) fail("keep", replaced.path);
        // No hard links here, or across the folders of a linked file: a copy with the file's mode, made anew.
        const FileDescriptor original =
            openRegular("keep", replaced.path, replaced.folder, replaced.name, replaced.path, O_RDONLY);
        struct stat status {};
        if (!original || ::fstat(original.get(), &status) != 0) fail("keep", replaced.path);
        const BoundedBytes bytes = readAtMost(original, replaced.path);
        if (bytes.tooLarge) fail("keep", replaced.path, EFBIG);
        if (isTaken(kept)) continue;
        replace(kept, bytes.bytes, {}, status.st_mode & 07777, {});
        return kept;
    }
}

std::optional<FileDescriptor> tryLock(const fs::path& folder) {
    FileDescriptor opened = openFolder(folder, "open", true);
    // Any other failure means a file system without locks, on which the game should still run.
    if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return std::nullopt;
    return opened;
}

}  // namespace platform::files
