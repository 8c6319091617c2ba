#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/storage/FileDescriptor.h"

/// The temporary files that a durable write goes through. The folder of a save may be one that others can write (a
/// synced or shared folder), so a temporary file's name is never one that could be foreseen, and it is always made
/// afresh: a link or a file planted beside the save can neither divert a write nor stand in its way.
namespace platform::files {

/// A name beside `file` for a temporary copy of it: `<name of file>.<six letters or digits>.tmp`, drawn anew each
/// time.
std::filesystem::path temporaryNameFor(const std::filesystem::path& file);

/// A new, empty file under such a name, open for writing; nothing when it cannot be made, with errno set. It never
/// follows a link nor opens a file that was there before. Made with `mode` less the umask.
struct TemporaryFile {
    FileDescriptor descriptor;
    std::filesystem::path path;
};
std::optional<TemporaryFile> createTemporaryFor(const std::filesystem::path& file, mode_t mode);

/// Removes what writes of `file` that were cut short left beside it: the regular files of this user named as
/// temporaryNameFor() names them. Anything else is left alone, whoever planted it; the fixed `<name of file>.tmp` of
/// older versions too, since anyone could have put a file there.
void removeLeftoversOf(const std::filesystem::path& file);

}  // namespace platform::files
