#include "platform/render/ServerWindow.h"

#include <SDL_syswm.h>
#include <fmt/format.h>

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

/// Where the errors that the server reports go while they are caught. There is one thread.
std::optional<std::string>* caughtErrors = nullptr;

int noteError(Display* display, XErrorEvent* error) {
    if (caughtErrors && !*caughtErrors) {
        char text[256] = "";
        xlib()->getErrorText(display, error->error_code, text, sizeof text);
        *caughtErrors = fmt::format("{}, in request {}.{}", text, error->request_code, error->minor_code);
    }
    return 0;
}

/// While it lives, the first error that the server reports for the requests made meanwhile goes to `caught`, instead
/// of to the handler that was there, which by default ends the process. It waits for the server's answers on both
/// sides: before, so that the errors of earlier requests reach their own handler, and after, so that those made within
/// are caught on every way out, exceptions too.
class [[nodiscard]] CaughtErrors {
public:
    CaughtErrors(Display& display, std::optional<std::string>& caught)
        : _display(display), _previousCaught(caughtErrors) {
        xlib()->sync(&_display, False);
        caught.reset();
        caughtErrors = &caught;
        _previousHandler = xlib()->setErrorHandler(noteError);
    }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;
    ~CaughtErrors() {
        xlib()->sync(&_display, False);
        xlib()->setErrorHandler(_previousHandler);
        caughtErrors = _previousCaught;
    }

private:
    Display& _display;
    std::optional<std::string>* _previousCaught;
    XErrorHandler _previousHandler = nullptr;
};

/// The drawable's size as the server reports it.
std::optional<SDL_Point> sizeOf(Display& display, unsigned long window) {
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!xlib()->getGeometry(&display, window, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
    return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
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

std::optional<SDL_Point> ServerWindow::querySize() {
    if (!_display) return std::nullopt;
    const auto size = sizeOf(*static_cast<Display*>(_display), _window);
    // A drawable of another size is another buffer, which may well take the copies that the former refused.
    if (size && _refusedAt && (size->x != _refusedAt->x || size->y != _refusedAt->y)) _refusedAt.reset();
    return size;
}

std::optional<std::string> ServerWindow::copy(const std::function<void()>& requests) {
    if (!_display) {
        requests();
        return std::nullopt;
    }
    auto& display = *static_cast<Display*>(_display);
    std::optional<std::string> error;
    {
        const CaughtErrors caught(display, error);
        requests();
    }
    // A size that cannot be told is one that any size found later differs from.
    if (error) _refusedAt = sizeOf(display, _window).value_or(SDL_Point{});
    return error;
}

}  // namespace platform
