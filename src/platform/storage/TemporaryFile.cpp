#include "platform/storage/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "platform/storage/StorageError.h"

namespace platform::files {
namespace {

constexpr std::string_view DRAWN_FROM = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// 95 bits: no search can foresee the next name.
constexpr std::size_t DRAWN_LENGTH = 16;
/// Says whose the file is, so that a sweep never takes another program's file for one of its own leftovers.
constexpr std::string_view MARKER = ".corvantis-";
constexpr std::string_view SUFFIX = ".tmp";
/// A name that is taken this often in a row is no bad luck: something makes every name fail.
constexpr int MOST_TRIES = 100;

bool isDrawn(std::string_view part) {
    return part.size() == DRAWN_LENGTH &&
           std::ranges::all_of(part, [](char letter) { return DRAWN_FROM.find(letter) != std::string_view::npos; });
}

/// Whether `name` is one that temporaryNameFor(file) gives.
bool isTemporaryName(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + MARKER.size() + DRAWN_LENGTH + SUFFIX.size()) return false;
    if (!name.starts_with(file) || !name.ends_with(SUFFIX)) return false;
    if (name.substr(file.size(), MARKER.size()) != MARKER) return false;
    return isDrawn(name.substr(file.size() + MARKER.size(), DRAWN_LENGTH));
}

/// Random bytes from the system, which blocks only until it is seeded at boot.
void drawBytes(std::span<unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t drawn = ::getrandom(bytes.data(), bytes.size(), 0);
        if (drawn < 0 && errno != EINTR) {
            throw StorageError("Cannot draw a name for a temporary file: {}", std::generic_category().message(errno));
        }
        if (drawn > 0) bytes = bytes.subspan(static_cast<std::size_t>(drawn));
    }
}

/// Whether `name` in `folder` is still the file open as `opened`.
bool isStillNamed(int folder, const char* name, const FileDescriptor& opened) {
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(opened.get(), &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace

std::string temporaryNameFor(std::string_view name) {
    std::string drawn;
    while (drawn.size() < DRAWN_LENGTH) {
        std::array<unsigned char, 2 * DRAWN_LENGTH> bytes{};
        drawBytes(bytes);
        // Only bytes below the largest multiple of the letters count, so that every letter is as likely.
        constexpr unsigned FAIR = 256 / DRAWN_FROM.size() * DRAWN_FROM.size();
        for (const unsigned char byte : bytes) {
            if (byte < FAIR && drawn.size() < DRAWN_LENGTH) drawn += DRAWN_FROM[byte % DRAWN_FROM.size()];
        }
    }
    return std::string(name).append(MARKER).append(drawn).append(SUFFIX);
}

std::optional<TemporaryFile> createTemporaryFor(int folder, std::string_view name, mode_t mode) {
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        std::string drawn = temporaryNameFor(name);
        // O_EXCL makes the file or fails, and with O_CREAT it does not follow a link either; O_NOFOLLOW says so twice.
        FileDescriptor opened(
            ::openat(folder, drawn.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!opened && errno != EEXIST) return std::nullopt;
        if (!opened) continue;
        // A sweep that came between the making and the lock removes the file: then another name is drawn. A file
        // system without locks has no sweep that could take it either, since that must lock it first.
        if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        if (!isStillNamed(folder, drawn.c_str(), opened)) continue;
        return TemporaryFile{std::move(opened), std::move(drawn)};
    }
    errno = EEXIST;
    return std::nullopt;
}

void removeLeftoversOf(int folder, std::string_view name) {
    FileDescriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opened ? ::fdopendir(opened.get()) : nullptr, ::closedir);
    if (!listing) return;
    opened.release();  // The listing closes it.
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!isTemporaryName(entry->d_name, name)) continue;
        // A link at such a name is someone else's doing, and so is a file of another user.
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        const FileDescriptor leftover(::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // Locked: a write under way. The lock of a write cut short went with its process.
        if (!leftover || ::flock(leftover.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (isStillNamed(folder, entry->d_name, leftover)) ::unlinkat(folder, entry->d_name, 0);
    }
}

}  // namespace platform::files
