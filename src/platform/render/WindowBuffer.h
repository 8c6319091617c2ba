#pragma once

#include <SDL.h>

#include "platform/render/ServerWindow.h"

namespace platform {

class Regions;

/// How a frame drawn into the window's back buffer reaches the screen, and what that buffer holds afterwards, so that
/// a frame can mend what the buffer holds instead of drawing it all. Where the driver tells the buffer's age, frames
/// are swapped in. Where it cannot, but can copy part of the back buffer to the screen, as Mesa's software GLX can, the
/// regions drawn are copied and the back buffer always holds the frame drawn last. It needs the window's context.
class WindowBuffer {
public:
    /// An off-screen window draws into a single buffer, which always holds the frame drawn last.
    WindowBuffer(SDL_Window& window, bool isSingleBuffer)
        : _window(window), _server(window), _isSingleBuffer(isSingleBuffer) {}

    /// Makes the renderer draw across the whole drawable, at the size that the display server gives it, and returns
    /// that size: it is not always the size that SDL asked for.
    SDL_Point prepare(SDL_Renderer& renderer);
    /// 1 when the back buffer holds the frame drawn last, 2 for the one before, and 0 when it holds nothing to rely on.
    int get_age();
    /// Shows what has been drawn: only `regions`, or the whole output when they are null.
    void show(SDL_Renderer& renderer, const Regions* regions);

private:
    enum class Way { UNKNOWN_YET, SWAP, SWAP_TELLING_AGE, COPY_REGIONS };

    void findWay();
    /// Whether the drawable has kept its size long enough to copy from, as it still has.
    bool isSettled();
    void copy(const SDL_Rect& area, int outputHeight) const;

    SDL_Window& _window;
    ServerWindow _server;
    bool _isSingleBuffer;
    Way _way = Way::UNKNOWN_YET;
    SDL_Point _size{};
    int _framesAtThisSize = 0;
    bool _holdsLatestFrame = false;  // Only once a whole frame has been copied since the last swap.
};

}  // namespace platform
