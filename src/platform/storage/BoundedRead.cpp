/*
 * Reads an open file in chunks until its end or until one byte beyond the limit has come.
 */
#include "platform/storage/BoundedRead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/storage/StorageError.h"

namespace platform::files {

BoundedBytes readAtMost(const FileDescriptor& opened, const std::filesystem::path& file, std::size_t most) {
    constexpr std::size_t CHUNK = 65536;
    BoundedBytes found;
    std::string& bytes = found.bytes;
    // One byte more than allowed tells a file that is too large from one that just fits.
    const std::size_t wanted = most == UNBOUNDED ? most : most + 1;
    while (bytes.size() < wanted) {
        const std::size_t offset = bytes.size();
        // The string grows to make room for the chunk and is cut back to what read() delivered,
        // which may be less.
        bytes.resize(offset + std::min(CHUNK, wanted - offset));
        const ssize_t count = ::read(opened.get(), bytes.data() + offset, bytes.size() - offset);
        if (count < 0) {
            bytes.resize(offset);
            if (errno == EINTR) continue;
            throw StorageError("Cannot read {}: {}", file.string(), std::generic_category().message(errno));
        }
        bytes.resize(offset + static_cast<std::size_t>(count));
        if (count == 0) return found;
    }
    // Only a file beyond the limit gets here. With a limit of 10, a file of 10 bytes ends in a
    // read of 0 above, while one of 11 fills `wanted`.
    return {{}, true};
}

}  // namespace platform::files
