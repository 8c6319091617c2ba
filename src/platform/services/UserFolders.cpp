/*
 * Finds the home folder and the game's folders from environment variables, falling back on the
 * password database for the home.
 */
#include "platform/services/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform::userFolders {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> absoluteOrNothing(const char* path) {
    // Unset, empty and relative values all count as nothing, so callers go on to their fallback.
    if (!path || path[0] != '/') return std::nullopt;
    return fs::path(path);
}

/// Launchers, services and `env -i` start programs without HOME; the user still has a home folder.
std::optional<fs::path> homeOfTheUser() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    constexpr std::size_t MOST_BYTES = 1 << 20;
    // ERANGE means that the buffer is too small for the entry. It doubles, from 1024 to 2048 and
    // so on, with a last try once it has reached MOST_BYTES.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < MOST_BYTES) {
        buffer.resize(buffer.size() * 2);
    }
    return found ? absoluteOrNothing(found->pw_dir) : std::nullopt;
}

}  // namespace

std::optional<fs::path> home() {
    if (auto given = absoluteOrNothing(std::getenv("HOME"))) return given;
    return homeOfTheUser();
}

std::optional<fs::path> gameFolder(const char* variable, const char* underHome) {
    // A value of /srv/data gives /srv/data/corvantis, and underHome is then not used.
    if (auto base = absoluteOrNothing(std::getenv(variable))) return *base / "corvantis";
    if (auto folder = home()) return *folder / underHome / "corvantis";
    return std::nullopt;
}

}  // namespace platform::userFolders
