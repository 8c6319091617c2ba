#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The window as the X server has it. SDL reports the size that it last asked for, which no window manager may be there
/// to grant, or which one may refuse; the drawable that OpenGL draws into and copies from then has another size. Away
/// from X there is nothing to ask, and SDL's size is the drawable's.
class ServerWindow {
public:
    explicit ServerWindow(SDL_Window& window);
    /// A window of a display that the caller has opened itself.
    ServerWindow(void* display, unsigned long window);

    /// The drawable's size as the server reports it; nothing away from X.
    std::optional<SDL_Point> querySize();
    /// Makes the requests of a copy to the window and waits until the server has answered them. An error that it
    /// reports meanwhile, which would end the process, is caught instead and described in the result, and the window
    /// takes no copies from then on until `querySize` finds another size. Errors of requests made before are left to
    /// the handler that was there.
    [[nodiscard]] std::optional<std::string> copy(const std::function<void()>& requests);
    /// False once the server has refused a copy, until the window's size changes.
    bool get_takesCopies() const { return !_refusedAt; }

private:
    void* _display = nullptr;
    unsigned long _window = 0;
    std::optional<SDL_Point> _refusedAt;  // The size at which the server refused a copy.
};

}  // namespace platform
