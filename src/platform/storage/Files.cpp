#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TemporaryFile.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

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

/// Opens `path` for `action` on `file`, but only as a regular file. A pipe, socket or device is refused before it is
/// opened, and again after, should one have taken its place meanwhile; the open never waits for another process.
/// Gives a closed descriptor when the open itself fails, with errno set.
FileDescriptor openRegular(std::string_view action, const fs::path& file, const fs::path& path, int flags) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) refuseOdd(action, file, path, status.st_mode);
    FileDescriptor opened(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!opened) return opened;
    if (::fstat(opened.get(), &status) != 0) fail(action, file);
    refuseOdd(action, file, path, status.st_mode);
    // Reads and writes of a regular file never wait anyway; the flag is dropped so that they behave as usual.
    ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
    return opened;
}

FileDescriptor openFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail("create", folder, error.value());
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) fail("open", folder);
    return opened;
}

/// Whether anything has the name, a link that leads nowhere included.
bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// What a link leads to, after a chain of links; nothing when `file` is no link.
std::optional<fs::path> linkTarget(const fs::path& file) {
    constexpr int MOST_LINKS = 40;  // As the system itself follows, before it gives up with ELOOP.
    fs::path path = file;
    for (int links = 0; links < MOST_LINKS; ++links) {
        std::error_code noLink;
        const fs::path target = fs::read_symlink(path, noLink);
        if (noLink) return links == 0 ? std::nullopt : std::optional(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    fail("follow the link", file, ELOOP);
}

/// Where a write of `file` goes: to what it links to, if it is a link. Players link a save into a synced folder, and
/// the link must stay. The folder of the target is never made, since a missing one is a drive or share that is away,
/// and the file there is what the game would replace once it is back.
fs::path placeOfWrite(const fs::path& file, std::optional<FileDescriptor>& targetFolder) {
    const std::optional<fs::path> target = linkTarget(file);
    if (!target) return file;
    struct stat status {};
    if (::stat(target->c_str(), &status) == 0) refuseOdd("write", file, *target, status.st_mode);
    targetFolder.emplace(::open(target->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!*targetFolder) {
        throw StorageError("Cannot write {}: it links to {}, whose folder cannot be opened: {}", file.string(),
                           target->string(), std::generic_category().message(errno));
    }
    return *target;
}

/// Some file systems cannot sync a folder, and say so with EINVAL.
void syncFolder(const FileDescriptor& folder, const fs::path& file) {
    if (::fsync(folder.get()) != 0 && errno != EINVAL) fail("write", file);
}

bool writeAndSync(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

/// A new temporary file beside `place`, with the mode of `model` when that is a regular file: a save that the player
/// made private stays so, and is never readable by others even while it is written. Nothing when it cannot be made.
std::optional<TemporaryFile> createLike(const fs::path& place, const fs::path& model) {
    struct stat status {};
    if (::stat(model.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return createTemporaryFor(place, 0666);
    std::optional<TemporaryFile> made = createTemporaryFor(place, 0600);
    // A file system that cannot take the mode keeps the private one, which is no reason to refuse the data.
    if (made) (void)::fchmod(made->descriptor.get(), status.st_mode & 07777);
    return made;
}

/// A second name for `file` beside `backup`, or a copy of it there where the file system has no hard links. Gives
/// the name, or nothing when neither can be made.
std::optional<fs::path> stageBackup(const fs::path& file, const fs::path& backup) {
    fs::path staged = temporaryNameFor(backup);
    // A link never replaces what has the name already, and the name is new anyway.
    if (::link(file.c_str(), staged.c_str()) == 0) return staged;
    try {
        const std::optional<std::string> bytes = read(file);
        if (!bytes) return std::nullopt;
        std::optional<TemporaryFile> copy = createLike(backup, file);
        if (!copy) return std::nullopt;
        if (writeAndSync(copy->descriptor, *bytes)) return std::move(copy->path);
        ::unlink(copy->path.c_str());
    } catch (const StorageError&) {
    }
    return std::nullopt;
}

/// Gives the file a second name rather than moving it, so that there is no moment without it. Failing to keep a
/// backup is no reason to refuse the new data.
void keepAs(const fs::path& file, const fs::path& backup) {
    removeLeftoversOf(backup);
    const std::optional<fs::path> staged = stageBackup(file, backup);
    if (staged && std::rename(staged->c_str(), backup.c_str()) != 0) ::unlink(staged->c_str());
}

/// Lets the writer's check see what the write would replace, and refuse it; a refused write leaves no temporary file.
void checkBeforeReplacing(const std::function<void(const fs::path&)>& checkReplaced, const fs::path& target,
                          const fs::path& backup, const TemporaryFile& temporary) {
    if (!checkReplaced) return;
    try {
        checkReplaced(target);
        if (!backup.empty()) checkReplaced(backup);
    } catch (...) {
        ::unlink(temporary.path.c_str());
        throw;
    }
}

constexpr std::string_view DAMAGED = "damaged";

/// `folder/stem.extension` for the first, then `folder/stem-2.extension` and so on.
fs::path numberedName(const fs::path& folder, std::string_view stem, std::string_view extension, int number) {
    if (number == 1) return folder / fmt::format("{}.{}", stem, extension);
    return folder / fmt::format("{}-{}.{}", stem, number, extension);
}

}  // namespace

std::optional<std::string> read(const fs::path& file) {
    const FileDescriptor opened = openRegular("read", file, file, O_RDONLY);
    const int error = errno;
    // A link that leads nowhere is no missing file: what it led to may be on a drive that is away, and a game started
    // afresh would replace it once the drive is back.
    if (!opened && error == ENOENT && isTaken(file)) {
        throw StorageError("Cannot read {}: it links to {}, which does not exist", file.string(),
                           linkTarget(file).value_or(file).string());
    }
    // A folder on the way that is a file (ENOTDIR) leaves no room for the file either.
    if (!opened && (error == ENOENT || error == ENOTDIR)) return std::nullopt;
    if (!opened) fail("read", file, error);
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = ::read(opened.get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) fail("read", file);
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void write(const fs::path& file, std::string_view bytes, const fs::path& backup,
           const std::function<void(const fs::path&)>& checkReplaced) {
    DataFolderClaim::holdFor(file);
    const FileDescriptor folder = openFolder(file.parent_path());
    std::optional<FileDescriptor> targetFolder;
    const fs::path target = placeOfWrite(file, targetFolder);
    // Before the new one is made, so that a full disk has the room that they took.
    removeLeftoversOf(target);
    const std::optional<TemporaryFile> temporary = createLike(target, target);
    if (!temporary) fail("write", file);

    const bool written = writeAndSync(temporary->descriptor, bytes);
    if (written) checkBeforeReplacing(checkReplaced, target, backup, *temporary);
    if (written && !backup.empty()) keepAs(target, backup);
    if (!written || std::rename(temporary->path.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary->path.c_str());
        fail("write", file, code);
    }
    syncFolder(folder, file);
    if (targetFolder) syncFolder(*targetFolder, file);
}

fs::path unusedName(const fs::path& folder, std::string_view stem, std::string_view extension) {
    int number = 1;
    while (isTaken(numberedName(folder, stem, extension, number))) ++number;
    return numberedName(folder, stem, extension, number);
}

fs::path setAside(const fs::path& file) {
    // A link stays where it is, so that the next write goes where it leads; a copy keeps what it leads to.
    if (linkTarget(file)) {
        if (const std::optional<std::string> bytes = read(file)) return keepCopy(file, *bytes);
    }
    fs::path aside = unusedName(file.parent_path(), file.filename().string(), DAMAGED);
    if (std::rename(file.c_str(), aside.c_str()) != 0) fail("set aside the damaged file", file);
    return aside;
}

fs::path keepCopy(const fs::path& file, std::string_view bytes) {
    const std::string stem = file.filename().string();
    for (int number = 1;; ++number) {
        const fs::path candidate = numberedName(file.parent_path(), stem, DAMAGED, number);
        if (!isTaken(candidate)) {
            write(candidate, bytes);
            return candidate;
        }
        // A name that cannot be read (a folder, a file of another user) is passed over, as unusedName() does.
        try {
            if (read(candidate) == bytes) return candidate;
        } catch (const StorageError&) {
        }
    }
}

std::optional<FileDescriptor> tryLock(const fs::path& folder) {
    FileDescriptor opened = openFolder(folder);
    // Any other failure means a file system without locks, on which the game should still run.
    if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return std::nullopt;
    return opened;
}

}  // namespace platform::files
