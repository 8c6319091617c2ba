#pragma once

#include <SDL.h>

namespace platform {

class Stage;
class Window;

/// Passes one of SDL's mouse, touch, key or window events on to the stage.
void translateInput(const SDL_Event& event, Window& window, Stage& stage);

}  // namespace platform
