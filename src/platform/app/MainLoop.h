#pragma once

namespace platform {

class Stage;
class Window;

/// From now on SIGINT, SIGTERM and SIGHUP end the main loop rather than the process.
void catchEndingSignals();

/// Runs frames and input until the window is closed or a caught signal comes, then ends the stage so that the game
/// saves, in front or in the background. In the background it runs a few frames a second, and soon only one, which it
/// does not draw. An error in a handler is reported and survived.
void runMainLoop(Window& window, Stage& stage);

}  // namespace platform
