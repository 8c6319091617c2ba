#pragma once

#include <filesystem>
#include <optional>

/// The user's own folders, as the XDG base directories name them. Each is absolute or nothing: a relative one would
/// move with the working folder, and a start from elsewhere would silently find another game.
namespace platform::userFolders {

/// $HOME when it is absolute, else the home folder that the password database gives the user; nothing when neither is.
std::optional<std::filesystem::path> home();

/// The game's folder in `$variable` when that is absolute, else in `underHome` of the home folder.
std::optional<std::filesystem::path> gameFolder(const char* variable, const char* underHome);

}  // namespace platform::userFolders
