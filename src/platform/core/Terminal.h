#pragma once

#include <string_view>

namespace platform {

/// Writes one line to stderr for whoever watches the terminal. It never fails: where stderr cannot take the line (it is
/// a file on a full disk, or a pipe that nobody reads any more), the line is lost, and what the player is told on the
/// screen is not.
void printLine(std::string_view line);

}  // namespace platform
