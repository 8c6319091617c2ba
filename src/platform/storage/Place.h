#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/StorageError.h"

/// Finding a file through folders that others may write. The folders of a save may be shared or synced ones, where
/// another user could swap a name for a link into the player's private files between a check and its use. So a path is
/// walked one name at a time, each looked up in the folder opened before it, and only links of the player or of root
/// are followed; what is found is then opened relative to its folder, never by its path again.
namespace platform::files {

/// Where a path leads once its links are followed.
struct Place {
    /// The folder that holds `name`, opened only to find things in (O_PATH); reopen it to read or sync it.
    FileDescriptor folder{-1};
    /// The last name, which was no link when it was looked at. Use it with the *at calls and O_NOFOLLOW.
    std::string name;
    /// Where that is, for the player.
    std::filesystem::path path;
    /// Whether the way there went through a link on the path's own last name: what such a link leads to may be on a
    /// drive that is away.
    bool linked = false;
    /// Why a folder on the way could not be opened (ENOENT and ENOTDIR when it is missing); 0 when it was. The last
    /// name may be missing either way.
    int error = 0;
    /// The folders on the way that belong to another user than the player or root, with their owners. Such a user may
    /// move what the folder holds away, and put something else in its place.
    std::vector<std::pair<std::filesystem::path, uid_t>> othersFolders;
};

/// A link of another user than the player or root on the way, which is not followed.
class OthersLinkError : public StorageError {
public:
    OthersLinkError(const std::string& message, uid_t owner, bool isLastName, std::string wayAround)
        : StorageError("{}", message), owner(owner), isLastName(isLastName), wayAround(std::move(wayAround)) {}

    uid_t owner;
    /// The link has the path's own last name, rather than a folder's on the way or a name that a link gave.
    bool isLastName;
    std::string wayAround;  ///< See files::wayAround().
};

/// Walks `path` for `action` ("read", "write"). With `makeFolders`, makes the folders of `path` that are missing, but
/// never one that a link leads into. Throws OthersLinkError for a link of another user (naming it and its owner) and
/// StorageError for a chain of links that never ends.
Place findPlace(const std::filesystem::path& path, std::string_view action, bool makeFolders = false);

/// The folder itself, walked in the same way and opened for reading. Throws StorageError when it cannot be opened.
FileDescriptor openFolder(const std::filesystem::path& folder, std::string_view action, bool makeFolders);

/// Whether a file of `owner` is the player's: one of the player's own, or of root, who may do anything anyway.
bool isTrusted(uid_t owner);

/// A user as the player knows them: the name, and the number.
std::string userName(uid_t user);

/// Whether the player may remove a name of `owner` from `folder` (any descriptor of it). In a folder that all may write
/// but that has the sticky bit (mode 1777), only the name's owner and the folder's may.
bool mayRemove(int folder, uid_t owner);

/// What the player can do about a name of `owner` in `folder` that stands in the way: nothing, when the player may
/// remove it, else a sentence that begins with a space and names another data folder as the way out.
std::string wayAround(int folder, uid_t owner);

}  // namespace platform::files
