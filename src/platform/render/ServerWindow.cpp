#include "platform/render/ServerWindow.h"

#include <SDL_syswm.h>
#include <fmt/format.h>

#include <utility>

#include "platform/render/LoadedLibrary.h"

namespace platform {
namespace {

/// What is asked of the X library that SDL has loaded; null when it has loaded none.
struct Xlib {
    decltype(&XGetGeometry) getGeometry;
    decltype(&XSync) sync;
    decltype(&XSetErrorHandler) setErrorHandler;
    decltype(&XGetErrorText) getErrorText;
};

const Xlib* xlib() {
    static void* const library = loadedLibrary("libX11.so.6");
    static const Xlib functions{symbol<decltype(&XGetGeometry)>(library, "XGetGeometry"),
                                symbol<decltype(&XSync)>(library, "XSync"),
                                symbol<decltype(&XSetErrorHandler)>(library, "XSetErrorHandler"),
                                symbol<decltype(&XGetErrorText)>(library, "XGetErrorText")};
    const bool isComplete =
        functions.getGeometry && functions.sync && functions.setErrorHandler && functions.getErrorText;
    return isComplete ? &functions : nullptr;
}

/// The first error that the server reported while errors were caught. There is one thread.
std::optional<std::string> caughtError;

int noteError(Display* display, XErrorEvent* error) {
    if (!caughtError) {
        char text[256] = "";
        xlib()->getErrorText(display, error->error_code, text, sizeof text);
        caughtError = fmt::format("{}, in request {}.{}", text, error->request_code, error->minor_code);
    }
    return 0;
}

}  // namespace

ServerWindow::ServerWindow(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    *this = ServerWindow(info.info.x11.display, info.info.x11.window);
}

ServerWindow::ServerWindow(void* display, unsigned long window) {
    if (!xlib()) return;
    _display = display;
    _window = window;
}

std::optional<SDL_Point> ServerWindow::querySize() const {
    if (!_display) return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!xlib()->getGeometry(static_cast<Display*>(_display), _window, &root, &x, &y, &width, &height, &border,
                             &depth)) {
        return std::nullopt;
    }
    return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<std::string> ServerWindow::catchErrors(const std::function<void()>& requests) const {
    if (!_display) {
        requests();
        return std::nullopt;
    }
    caughtError.reset();
    const XErrorHandler previous = xlib()->setErrorHandler(noteError);
    requests();
    xlib()->sync(static_cast<Display*>(_display), False);
    xlib()->setErrorHandler(previous);
    return std::exchange(caughtError, std::nullopt);
}

}  // namespace platform
