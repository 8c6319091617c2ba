#pragma once

namespace platform {

/// Points each of stdin, stdout and stderr that a launcher left closed at /dev/null. Otherwise the next file that the
/// game opens (the X connection, a saved game) would take its number, and the lines meant for the terminal would go
/// into it. Called first in main, before anything opens a file.
void openClosedStandardStreams();

}  // namespace platform
