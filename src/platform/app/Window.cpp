#include "platform/app/Window.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/render/Pixel.h"

#ifdef __SANITIZE_ADDRESS__
// The D-Bus library that SDL loads on a desktop keeps a buffer, which would turn every clean exit into a failure.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif

namespace platform {
namespace {

constexpr double SMALLEST_SCALE = 0.4;
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr SDL_Point LARGEST_OFFSCREEN{1920, 1280};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, the heap learns from the first large picture to keep blocks of that size, tens of megabytes of them.
/// Mesa's software rasteriser takes some 5 MB a frame in small blocks and gives them back at its end; where they lie at
/// the top of the heap, a lower threshold would hand them to the system and fault them in again, frame after frame.
void returnLargeBlocksToTheSystem() {
    constexpr int MEBIBYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MEBIBYTE);
    mallopt(M_TRIM_THRESHOLD, 16 * MEBIBYTE);
}

/// Video stays on until the process ends, because OpenGL drivers leak when they are unloaded.
void startVideo(Window::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game is left running: the screen may sleep, and the desktop keeps its effects.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL would settle for a window that nobody can see.
    const char* drivers = "offscreen";
    if (kind == Window::Kind::DESKTOP) {
        drivers = isSet("SDL_VIDEODRIVER")    ? std::getenv("SDL_VIDEODRIVER")
                  : !isSet("WAYLAND_DISPLAY") ? "x11"
                                              : "x11,wayland";
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    // Mesa's software rasteriser would start a thread for each core and wake them all for every frame. A frame that
    // draws a few regions of a small stage keeps no more than a few busy, and waking the rest cost more than it drew.
    setenv("LP_NUM_THREADS", "4", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("no display to open a window on; start the game from a graphical desktop ({})", SDL_GetError());
    }
    SDL_GL_LoadLibrary(nullptr);  // A failure shows when the window opens.
    SDL_StopTextInput();          // Nothing is typed, so no on-screen keyboard should come up.
}

SDL_Window* createWindow(const char* title, Window::Kind kind) {
    returnLargeBlocksToTheSystem();
    startVideo(kind);
    double scale = 1;
    if (SDL_Rect desktop; kind == Window::Kind::DESKTOP && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::clamp((desktop.h - TITLE_BAR_ALLOWANCE) / Stage::HEIGHT, SMALLEST_SCALE, 1.0);
    }
    const int width = roundToInt(Stage::WIDTH * scale), height = roundToInt(Stage::HEIGHT * scale);
    // An off-screen window draws into a buffer of the size that it was opened at, whatever size it is given later.
    // Opened as large as any that it is given, it holds every frame whole, at the bottom left as OpenGL counts.
    const bool keepsItsBuffer = kind == Window::Kind::OFFSCREEN;
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         keepsItsBuffer ? LARGEST_OFFSCREEN.x : width, keepsItsBuffer ? LARGEST_OFFSCREEN.y : height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
    if (keepsItsBuffer) SDL_SetWindowSize(window, width, height);
    SDL_SetWindowMinimumSize(window, toInt(Stage::WIDTH * SMALLEST_SCALE), toInt(Stage::HEIGHT * SMALLEST_SCALE));
    return window;
}

}  // namespace

Window::Window(const char* title, Kind kind)
    : _window(createWindow(title, kind)),
      _renderer(*_window, kind == Kind::OFFSCREEN),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

Point Window::toStage(int x, int y) const {
    // Events count in the window's units, which a dense display makes larger than pixels. The stage lies where the
    // frames put it, and they are laid out for the size that the display server gave, not the one that SDL asked for.
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    SDL_Point asked{}, laidOut = _renderer.get_outputSize();
    SDL_GetRendererOutputSize(SDL_GetRenderer(_window.get()), &asked.x, &asked.y);
    if (laidOut.x <= 0 || laidOut.y <= 0) laidOut = asked;
    const double density = width > 0 ? 1.0 * asked.x / width : 1;
    return Renderer::fit(laidOut.x, laidOut.y).inverted().transformPoint({density * x, density * y});
}

void Window::setIcon(const BitmapData& icon) {
    std::vector<std::uint32_t> pixels(icon.get_pixels().size());
    std::ranges::transform(icon.get_pixels(), pixels.begin(), straight);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.get_pixelWidth(), icon.get_pixelHeight(), 32,
                                           icon.get_pixelWidth() * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::bringToFront() {
    if (get_isMinimised()) SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::set_fullScreen(bool fullScreen) {
    if (fullScreen == std::exchange(_fullScreen, fullScreen)) return;
    SDL_SetWindowFullscreen(_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _renderer.invalidate();
}

void Window::set_showsHand(bool showsHand) {
    if (showsHand == std::exchange(_showsHand, showsHand) || !_hand) return;
    SDL_SetCursor(showsHand ? _hand.get() : SDL_GetDefaultCursor());
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer guesses the extent of the OpenGL driver's thread-local storage, now and then wrongly, and its leak
/// check then crashes as the program ends. It finds the same leaks without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
