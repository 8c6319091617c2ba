#include "platform/storage/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DRAWN_FROM = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t DRAWN_LENGTH = 6;
constexpr std::string_view SUFFIX = ".tmp";
/// A name that is taken this often in a row is no bad luck: something makes every name fail.
constexpr int MOST_TRIES = 100;

bool isDrawn(std::string_view part) {
    return part.size() == DRAWN_LENGTH &&
           std::ranges::all_of(part, [](char letter) { return DRAWN_FROM.find(letter) != std::string_view::npos; });
}

/// Whether `name` is one that temporaryNameFor(file) gives.
bool isTemporaryName(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + 1 + DRAWN_LENGTH + SUFFIX.size()) return false;
    if (!name.starts_with(file) || !name.ends_with(SUFFIX) || name[file.size()] != '.') return false;
    return isDrawn(name.substr(file.size() + 1, DRAWN_LENGTH));
}

}  // namespace

fs::path temporaryNameFor(const fs::path& file) {
    // Seeded by the system once in each thread: a name drawn in one run says nothing of the next.
    thread_local std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, DRAWN_FROM.size() - 1);
    std::string name = file.filename().string() + '.';
    for (std::size_t count = 0; count < DRAWN_LENGTH; ++count) name += DRAWN_FROM[pick(draw)];
    name += SUFFIX;
    return file.parent_path() / name;
}

std::optional<TemporaryFile> createTemporaryFor(const fs::path& file, mode_t mode) {
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        fs::path path = temporaryNameFor(file);
        // O_EXCL makes the file or fails, and with O_CREAT it does not follow a link either; O_NOFOLLOW says so twice.
        FileDescriptor opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (opened) return TemporaryFile{std::move(opened), std::move(path)};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void removeLeftoversOf(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!isTemporaryName(path.filename().string(), name)) continue;
        struct stat status {};
        // lstat: a link at such a name is someone else's doing, and unlinking a name never touches what it leads to.
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            ::unlink(path.c_str());
        }
    }
}

}  // namespace platform::files
