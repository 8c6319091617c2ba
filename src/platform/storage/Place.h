#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/FileDescriptor.h"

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
};

/// Walks `path` for `action` ("read", "write"). With `makeFolders`, makes the folders of `path` that are missing, but
/// never one that a link leads into. Throws StorageError for a link of another user (naming it and its owner) and for
/// a chain of links that never ends.
Place findPlace(const std::filesystem::path& path, std::string_view action, bool makeFolders = false);

/// The folder itself, walked in the same way and opened for reading. Throws StorageError when it cannot be opened.
FileDescriptor openFolder(const std::filesystem::path& folder, std::string_view action, bool makeFolders);

/// Whether a file of `owner` is the player's: one of the player's own, or of root, who may do anything anyway.
bool isTrusted(uid_t owner);

/// A user as the player knows them: the name, and the number.
std::string userName(uid_t user);

}  // namespace platform::files
