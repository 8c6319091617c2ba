#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace support {

/// While it lives, the process may make no file longer than `room` bytes: a write past that is refused, as on a full
/// disk. It holds for the process's every thread, so a write in the background meets it too.
class FullDisk {
public:
    explicit FullDisk(std::size_t room) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, SIG_IGN);  // The refused write then fails with EFBIG instead of ending the process.
        const rlimit small{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};

}  // namespace support
