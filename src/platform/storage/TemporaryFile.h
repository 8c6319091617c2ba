#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/FileDescriptor.h"

/// The temporary files that a durable write goes through. The folder of a save may be one that others can write (a
/// synced or shared folder), so a temporary file's name is never one that could be foreseen, and it is always made
/// afresh: a link or a file planted beside the save can neither divert a write nor stand in its way. The folders are
/// open descriptors (Place), and the names are names in them.
namespace platform::files {

/// A name for a temporary copy of the file `name`: `<name>.corvantis-<16 letters or digits>.tmp`, drawn anew each
/// time from the system's random source. No other program would choose such a name.
std::string temporaryNameFor(std::string_view name);

/// A new, empty file in `folder` under such a name, open for writing and locked (flock) until it is closed, so that
/// no game's sweep takes it for a leftover while it is written; nothing when it cannot be made, with errno set. It
/// never follows a link nor opens a file that was there before. Made with `mode` less the umask.
struct TemporaryFile {
    FileDescriptor descriptor;
    std::string name;
};
std::optional<TemporaryFile> createTemporaryFor(int folder, std::string_view name, mode_t mode);

/// Removes what writes of the file `name` in `folder` that were cut short left there: the regular files of this user
/// named as temporaryNameFor() names them, and locked by nobody. A locked one is a write still under way, by this game
/// or another that writes the same file through a link of its own data folder. Anything else is left alone, whoever
/// put it there.
void removeLeftoversOf(int folder, std::string_view name);

}  // namespace platform::files
