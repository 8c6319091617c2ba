#pragma once

#include <SDL.h>

#include "platform/render/Renderer.h"

namespace platform {

/// The game's window, and the renderer that draws into it.
class Window {
public:
    /// An off-screen window needs no display and draws the same pixels.
    enum class Kind { DESKTOP, OFFSCREEN };

    /// Raises an `Error` when there is no display or no OpenGL.
    Window(const char* title, Kind kind);

    Renderer& get_renderer() { return _renderer; }
    SDL_Window& get_handle() { return *_window; }
    /// A point of the window in the stage's coordinates.
    Point toStage(int x, int y) const;

    void setIcon(const BitmapData& icon);
    void bringToFront();
    void set_fullScreen(bool fullScreen);
    void set_showsHand(bool showsHand);
    bool get_isMinimised() const { return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED; }

private:
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Renderer _renderer;
    Owned<SDL_Cursor, SDL_FreeCursor> _hand;
    bool _fullScreen = false, _showsHand = false;
};

}  // namespace platform
