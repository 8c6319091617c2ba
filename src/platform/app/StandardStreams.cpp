#include "platform/app/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace platform {

void openClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Without O_CLOEXEC: a program that the game starts gets the same quiet streams.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened < 0 || opened == stream) continue;
        // Going up from 0, the lowest free number is this stream's own, so the copy is only a guard.
        ::dup2(opened, stream);
        ::close(opened);
    }
}

}  // namespace platform
