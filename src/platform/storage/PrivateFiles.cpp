#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Place.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TemporaryFile.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PRIVATE_FOLDER = 0700;
constexpr mode_t PRIVATE_FILE = 0600;

[[noreturn]] void fail(const fs::path& path, int code = errno) {
    throw StorageError("Cannot write {}: {}", path.string(), std::generic_category().message(code));
}

bool writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

/// Gives the finished temporary file the name, unless something has it already. A file system without the flag
/// that refuses to replace gets a second name instead, which never replaces either.
bool nameWithoutReplacing(int folder, const std::string& temporary, const std::string& name) {
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0) return false;
    ::unlinkat(folder, temporary.c_str(), 0);
    return true;
}

std::string numbered(std::string_view stem, std::string_view extension, int number) {
    if (number == 1) return fmt::format("{}.{}", stem, extension);
    return fmt::format("{}-{}.{}", stem, number, extension);
}

}  // namespace

KeptFile keepPrivately(const fs::path& folder, std::string_view stem, std::string_view extension,
                       std::string_view bytes) {
    DataFolderClaim::holdFor(folder / stem);
    {
        const FileDescriptor parent = openFolder(folder.parent_path(), "write", true);
        // EEXIST: there already, and looked at below, whoever made it.
        if (::mkdirat(parent.get(), folder.filename().c_str(), PRIVATE_FOLDER) == 0) {
            // A strict umask leaves a new folder closed even to its maker, who must open it below. Should the mode
            // not take, the opening below says why.
            [[maybe_unused]] const int changed = ::fchmodat(parent.get(), folder.filename().c_str(), PRIVATE_FOLDER, 0);
        } else if (errno != EEXIST) {
            fail(folder);
        }
    }
    // Everything below goes through this descriptor, so a folder put in its place meanwhile is never written.
    const FileDescriptor opened = openFolder(folder, "write", false);
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0) fail(folder);
    if (!isTrusted(status.st_uid)) return {{}, status.st_uid};
    // A file system that cannot take the mode is no reason to keep nothing.
    if (status.st_uid == ::geteuid() && (status.st_mode & 07777) != PRIVATE_FOLDER) {
        (void)::fchmod(opened.get(), PRIVATE_FOLDER);
    }

    const std::string first = numbered(stem, extension, 1);
    std::optional<TemporaryFile> temporary = createTemporaryFor(opened.get(), first, PRIVATE_FILE);
    if (!temporary) fail(folder / first);
    (void)::fchmod(temporary->descriptor.get(), PRIVATE_FILE);
    if (!writeAndSync(temporary->descriptor.get(), bytes)) {
        const int code = errno;
        ::unlinkat(opened.get(), temporary->name.c_str(), 0);
        fail(folder / first, code);
    }
    for (int number = 1;; ++number) {
        const std::string name = numbered(stem, extension, number);
        if (nameWithoutReplacing(opened.get(), temporary->name, name)) {
            if (::fsync(opened.get()) != 0 && errno != EINVAL) fail(folder / name);
            return {folder / name, std::nullopt};
        }
        if (errno != EEXIST) {
            const int code = errno;
            ::unlinkat(opened.get(), temporary->name.c_str(), 0);
            fail(folder / name, code);
        }
    }
}

}  // namespace platform::files
