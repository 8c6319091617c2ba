/*
 * Walks a path by means of a queue of names still to visit. Each round takes the front name, opens
 * it as it is, and then steps into it, puts a link's text at the front of the queue, or stops
 * there. findPlace() stops at the last name without needing it to exist, while openFolder() treats
 * that name as one more folder and reopens it for reading. Trouble with a folder on the way comes
 * back in the Place, but links that are refused, unreadable or endless throw. The ownership rule
 * in isTrusted() decides which links are followed.
 */
#include "platform/storage/Place.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <deque>
#include <system_error>
#include <vector>

#include "platform/storage/StorageError.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

/// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MOST_LINKS = 40;

/// One name still to walk.
struct Step {
    std::string name;
    bool fromLink = false;    ///< It comes from what a link says, so its folder is never made.
    bool ofLastName = false;  ///< It comes from a link on the path's last name.
};

// Puts the names of `text` before those still waiting, in their own order: `x/./y/` put before `z`
// leaves x, y, z. The root is dropped, so for an absolute text the caller opens `/` itself. A `..`
// is kept, since only the walk can tell where it leads.
void pushFront(std::deque<Step>& steps, const fs::path& text, bool fromLink, bool ofLastName) {
    std::vector<Step> parts;
    for (const fs::path& part : text.relative_path()) {
        if (!part.empty() && part != ".") parts.push_back({part.string(), fromLink, ofLastName});
    }
    steps.insert(steps.begin(), parts.begin(), parts.end());
}

// O_PATH needs no read permission on the folder, so a start that may be passed through but not
// listed works too.
FileDescriptor openStart(bool absolute) {
    FileDescriptor opened(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!opened) throw StorageError("Cannot open {}: {}", absolute ? "/" : ".", std::generic_category().message(errno));
    return opened;
}

fs::path remainder(const std::deque<Step>& steps) {
    fs::path rest;
    for (const Step& step : steps) rest /= step.name;
    return rest;
}

/// What the link opened as `link` says, once its owner has been seen to be trusted. The link is read through the
/// descriptor that was checked, so a link swapped in meanwhile is never the one read.
fs::path readTrustedLink(const FileDescriptor& folder, const FileDescriptor& link, const struct stat& status,
                         const fs::path& where, const fs::path& path, std::string_view action, bool isLastName) {
    if (!isTrusted(status.st_uid)) {
        std::string advice = wayAround(folder.get(), status.st_uid);
        throw OthersLinkError(
            fmt::format("Cannot {} {}: {} is a link made by {}, who is neither you nor root, so it is not followed.{}",
                        action, path.string(), where.string(), userName(status.st_uid), advice),
            status.st_uid, isLastName, std::move(advice));
    }
    std::array<char, PATH_MAX> text{};
    // The empty name makes the call read the link that the descriptor itself stands for.
    const ssize_t length = ::readlinkat(link.get(), "", text.data(), text.size());
    // readlinkat() cuts a long text without saying so, so a full buffer counts as too long rather
    // than as the whole text.
    if (length < 0 || static_cast<std::size_t>(length) == text.size()) {
        throw StorageError("Cannot {} {}: the link {} cannot be read: {}", action, path.string(), where.string(),
                           std::generic_category().message(length < 0 ? errno : ENAMETOOLONG));
    }
    return {std::string(text.data(), static_cast<std::size_t>(length))};
}

/// Walks `path`; with `wholeIsFolder` its last name is a folder like the others.
Place walk(const fs::path& path, std::string_view action, bool makeFolders, bool wholeIsFolder) {
    std::deque<Step> steps;
    pushFront(steps, path, false, false);
    Place place;
    place.folder = openStart(path.is_absolute());
    fs::path walked = path.is_absolute() ? fs::path("/") : fs::path();
    int links = 0;
    while (!steps.empty()) {
        const Step step = std::move(steps.front());
        steps.pop_front();
        // Worked out anew for each name, since a link refills the queue: when the last name `save`
        // links to `b/real`, `b` becomes a folder on the way and `real` the last name.
        const bool isLast = steps.empty() && !wholeIsFolder;
        if (step.name == "..") {
            // The system finds the parent of the open folder, so after a link this is the parent
            // of where the link led, not the folder that held the link.
            place.folder = FileDescriptor(::openat(place.folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (walked.has_relative_path()) {
                walked = walked.parent_path();
            } else if (walked.is_relative()) {
                walked /= "..";
            }
            if (!place.folder) break;
            continue;
        }
        // With O_PATH, O_NOFOLLOW opens a link itself instead of failing, so the fstat() below
        // sees the link and its owner.
        FileDescriptor found(::openat(place.folder.get(), step.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!found && errno == ENOENT && makeFolders && !step.fromLink && !isLast) {
            // EEXIST: made meanwhile, which the open below finds.
            if (::mkdirat(place.folder.get(), step.name.c_str(), 0777) == 0 || errno == EEXIST) {
                found =
                    FileDescriptor(::openat(place.folder.get(), step.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            }
        }
        struct stat status {};
        if (found && ::fstat(found.get(), &status) != 0) found = FileDescriptor(-1);
        if (found && S_ISLNK(status.st_mode)) {
            // Counts over the whole walk, not for each name: the 40th link is followed and the
            // 41st throws.
            if (++links > MOST_LINKS) {
                throw StorageError("Cannot {} {}: {}", action, path.string(), std::generic_category().message(ELOOP));
            }
            const fs::path text = readTrustedLink(place.folder, found, status, walked / step.name, path, action,
                                                  isLast && !step.fromLink);
            // A relative text goes on from the folder that holds the link, which is still the open
            // one.
            if (text.is_absolute()) {
                place.folder = openStart(true);
                walked = "/";
            }
            pushFront(steps, text, true, step.ofLastName || isLast);
            continue;
        }
        // Comes before `found` is tested, so a last name that is missing still gives a Place whose
        // error is 0.
        if (isLast) {
            place.name = step.name;
            place.path = walked / step.name;
            place.linked = step.ofLastName;
            return place;
        }
        if (found && !S_ISDIR(status.st_mode)) {
            found = FileDescriptor(-1);
            errno = ENOTDIR;
        }
        if (!found) {
            place.error = errno;
            // The names not reached yet are added, so that a message shows the whole path and not
            // just the part walked.
            place.path = walked / step.name / remainder(steps);
            place.linked = step.ofLastName || std::ranges::any_of(steps, &Step::ofLastName);
            return place;
        }
        place.folder = std::move(found);
        walked /= step.name;
        if (!isTrusted(status.st_uid)) place.othersFolders.emplace_back(walked, status.st_uid);
    }
    // The loop ends here for an empty path, for `/`, for a last `..` and when the whole path is a
    // folder; `name` then stays empty and `folder` is the place itself. Only a `..` that failed to
    // open leaves no folder.
    if (!place.folder) place.error = errno;
    place.path = walked;
    return place;
}

}  // namespace

Place findPlace(const fs::path& path, std::string_view action, bool makeFolders) {
    return walk(path, action, makeFolders, false);
}

FileDescriptor openFolder(const fs::path& folder, std::string_view action, bool makeFolders) {
    const Place place = walk(folder, action, makeFolders, true);
    // The walk's descriptor only finds things, so it cannot be listed or synced. Opening `.`
    // inside it gives a readable one of the very same folder, without going by the path again.
    FileDescriptor opened(place.error == 0 ? ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                           : -1);
    if (!opened) {
        throw StorageError("Cannot {} {}: {}", action == "write" ? "open" : action, place.path.string(),
                           std::generic_category().message(place.error ? place.error : errno));
    }
    return opened;
}

bool isTrusted(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Removing a name takes write and search permission on its folder, not on the file. With a player
// 1000 and a name of user 1001 in root's folder, mode 1777 gives false and mode 0777 gives true.
bool mayRemove(int folder, uid_t owner) {
    struct stat status {};
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0 || ::fstat(folder, &status) != 0) return false;
    const uid_t player = ::geteuid();
    return (status.st_mode & S_ISVTX) == 0 || player == 0 || owner == player || status.st_uid == player;
}

std::string wayAround(int folder, uid_t owner) {
    if (mayRemove(folder, owner)) return {};
    return " You cannot remove it: start the game with --data-dir and a folder of your own.";
}

std::string userName(uid_t user) {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    // The call also returns 0 when there is no such user, and then leaves `found` null; the number
    // alone has to do.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return fmt::format("{} (user {})", found->pw_name, user);
    }
    return fmt::format("user {}", user);
}

}  // namespace platform::files
