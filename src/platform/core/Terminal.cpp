/*
 * Writes the bytes by length, so the line needs no terminating null.
 */
#include "platform/core/Terminal.h"

#include <cstdio>

namespace platform {

void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace platform
