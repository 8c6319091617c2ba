#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/storage/FileDescriptor.h"

namespace platform::files {

/// The most bytes that a file at one of a slot's names is read for. The longest game's record is 84 kB (see
/// docs/saved-game.md), so a file beyond this is damage, whatever it holds: it is never read whole, and a start or a
/// save never waits for it, nor holds it in memory.
inline constexpr std::size_t MOST_SLOT_FILE_BYTES = std::size_t{4} << 20;

/// No bound at all, for files that are not a slot's.
inline constexpr std::size_t UNBOUNDED = std::numeric_limits<std::size_t>::max();

/// What readAtMost() found.
struct BoundedBytes {
    std::string bytes;  ///< Empty when the file is too large.
    bool tooLarge = false;
};

/// Reads the open file from where it stands to its end, but never more than `most` bytes and one: a file that holds
/// more is too large, and what was read of it is dropped. Throws StorageError, naming `file`, when a read fails.
BoundedBytes readAtMost(const FileDescriptor& opened, const std::filesystem::path& file,
                        std::size_t most = MOST_SLOT_FILE_BYTES);

}  // namespace platform::files
