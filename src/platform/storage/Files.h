#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/FileDescriptor.h"

/// Whole-file operations on the player's data. All of them throw StorageError.
namespace platform::files {

/// The file's bytes, or nothing when there is no such file. A link that leads nowhere is refused, as is anything that
/// is no regular file. Links, on the file's name or on a folder of its path, are followed only when they are the
/// player's or root's (Place); any other is refused with its owner's name, and nothing is read through it.
std::optional<std::string> read(const std::filesystem::path& file);

/// What readOwn() found at a name of the player's.
struct OwnFile {
    /// Nothing when there is no file, when it is another user's, or when it is too large.
    std::optional<std::string> bytes;
    std::optional<uid_t> otherOwner;  ///< Who owns the file, when that is neither the player nor root.
    std::string wayAround;            ///< What the player can do about another user's file (wayAround()).
    /// The file holds more than a file at a slot's names may (MOST_SLOT_FILE_BYTES).
    bool tooLarge = false;
};
/// Reads a file at one of a slot's names as read() does, but only when it belongs to the player or to root, and
/// never more than a slot's file may hold. In a folder that others may write (mode 1777), another user may have put
/// a file at the name; it is not opened, and the player cannot replace it.
OwnFile readOwn(const std::filesystem::path& file);

/// A file that a write is about to replace, as the write holds it: a name in a folder that the write opened.
struct Replaced {
    int folder;  ///< Any descriptor of the folder.
    std::string name;
    std::filesystem::path path;  ///< Where that is, for the player.
};
/// The bytes of the file that `replaced` names, read through its folder, when it is a regular file of the player's or
/// root's of at most MOST_SLOT_FILE_BYTES bytes. Nothing when there is none, or it is another user's, larger, or of no
/// regular kind, or cannot be read: a write never waits on it, and the write's own trouble is its own to tell.
std::optional<std::string> readReplaced(const Replaced& replaced);

/// Looks at the file and the backup (when one is named) that a write is about to replace, and throws to refuse the
/// write.
using ReplaceCheck = std::function<void(const Replaced& file, const std::optional<Replaced>& backup)>;

/// Replaces the file durably, creating its folder if need be. Wherever the write is cut or refused, the file holds
/// either all of the old bytes or all of the new ones. The old file lives on as `backup`, if one is named, unless
/// another user has a file at that name, which stays theirs. A file that is a link stays one: what it links to is
/// replaced, and a link whose target's folder is missing is refused, as are the links that read() refuses and a file
/// of another user in the file's place. The new file takes the old one's mode. It is written through a temporary file
/// made anew beside it, so that nothing planted in a folder that others may write diverts or blocks the write; the
/// leftovers of earlier writes cut short are removed first.
///
/// Once the new bytes are on the device, just before anything is replaced, `checkReplaced` is given the file (what a
/// link leads to) and the backup, in the folders that the write replaces them in. It may throw to refuse the write,
/// which then changes neither.
void write(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& backup = {},
           const ReplaceCheck& checkReplaced = {});

/// `folder/stem.extension`, or `folder/stem-2.extension` and so on when that is taken.
std::filesystem::path unusedName(const std::filesystem::path& folder, std::string_view stem,
                                 std::string_view extension);

/// Renames a damaged file so that nothing overwrites it, and returns its new path. A link is kept as a copy instead,
/// and stays; but what it leads to is renamed beside itself when it is too large for a slot's file, and never read.
std::filesystem::path setAside(const std::filesystem::path& file);

/// Keeps `bytes`, read from the damaged `file`, under the name that setAside() would give, and returns its path. The
/// copy takes the file's mode, or one that only the player can read when that is unknown. A copy that is kept already
/// under such a name is not made again; a name that cannot be read, or that another user holds, is passed over.
std::filesystem::path keepCopy(const std::filesystem::path& file, std::string_view bytes);

/// Keeps the file that `replaced` names, beside `file`, as `<file>.<extension>` or `<file>-2.<extension>` and so on,
/// and returns the name. It takes a second name where it can, and is copied with its mode otherwise. Throws
/// StorageError when it cannot be kept.
std::filesystem::path keepReplaced(const Replaced& replaced, const std::filesystem::path& file,
                                   std::string_view extension);

/// Locks the folder, creating it if need be, for as long as the result lives; nothing when it is locked already.
std::optional<FileDescriptor> tryLock(const std::filesystem::path& folder);

}  // namespace platform::files
