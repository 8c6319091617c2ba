#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

/// Files that only the player may read, in a folder of the player's alone, such as the reports, which hold the
/// saved game.
namespace platform::files {

/// Where keepPrivately() kept a file.
struct KeptFile {
    std::filesystem::path file;       ///< Empty when the folder is another user's.
    std::optional<uid_t> otherOwner;  ///< Whose the folder is, when it is neither the player's nor root's.
};

/// Keeps `bytes` as a new file in `folder`, named `stem.extension`, or `stem-2.extension` and so on when that is
/// taken; the file appears whole or not at all, and never replaces another. The folder is made if need be. The
/// player's folder is made theirs alone (0700) and the file is theirs alone (0600), whatever the umask. A folder of
/// another user at that place is theirs: nothing is written into it. Throws StorageError when the file cannot be
/// kept.
KeptFile keepPrivately(const std::filesystem::path& folder, std::string_view stem, std::string_view extension,
                       std::string_view bytes);

}  // namespace platform::files
