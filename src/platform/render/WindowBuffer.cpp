#include "platform/render/WindowBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Trace.h"
#include "platform/render/LoadedLibrary.h"
#include "platform/render/Regions.h"

namespace platform {
namespace {

/// Half a second without a change of size: a resize by hand sends its changes more often.
constexpr int FRAMES_TO_SETTLE = 30;

// From the EGL and GLX headers, which would bring X11's along.
constexpr int EGL_DRAW = 0x3059, EGL_EXTENSIONS = 0x3055, EGL_BUFFER_AGE_EXT = 0x313D;
constexpr int GLX_SCREEN = 0x800C, GLX_BACK_BUFFER_AGE_EXT = 0x20F4;

using GetCurrent = void* (*)();
using EglGetCurrentSurface = void* (*)(int which);
using EglQueryString = const char* (*)(void* display, int name);
using EglQuerySurface = unsigned (*)(void* display, void* surface, int attribute, int* value);
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxQueryContext = int (*)(void* display, void* context, int attribute, int* value);
using GlxQueryExtensionsString = const char* (*)(void* display, int screen);
using GlxQueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
using GlxCopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

void* egl() {
    static void* const library = loadedLibrary("libEGL.so.1");
    return library;
}

void* glx() {
    static void* const library = loadedLibrary("libGL.so.1");
    return library;
}

bool mentions(const char* extensions, const char* name) {
    if (!extensions) return false;
    const std::size_t length = std::strlen(name);
    for (const char* found = std::strstr(extensions, name); found; found = std::strstr(found + 1, name)) {
        if ((found == extensions || found[-1] == ' ') && (found[length] == ' ' || found[length] == '\0')) return true;
    }
    return false;
}

/// The extensions of the current EGL context's display; null when the context is none of EGL's.
const char* eglExtensions() {
    const auto getContext = symbol<GetCurrent>(egl(), "eglGetCurrentContext");
    const auto getDisplay = symbol<GetCurrent>(egl(), "eglGetCurrentDisplay");
    const auto queryString = symbol<EglQueryString>(egl(), "eglQueryString");
    if (!getContext || !getDisplay || !queryString || !getContext()) return nullptr;
    return queryString(getDisplay(), EGL_EXTENSIONS);
}

/// The extensions that the current GLX context can use; null when the context is none of GLX's.
const char* glxExtensions() {
    const auto getContext = symbol<GetCurrent>(glx(), "glXGetCurrentContext");
    const auto getDisplay = symbol<GetCurrent>(glx(), "glXGetCurrentDisplay");
    const auto queryContext = symbol<GlxQueryContext>(glx(), "glXQueryContext");
    const auto queryExtensions = symbol<GlxQueryExtensionsString>(glx(), "glXQueryExtensionsString");
    if (!getContext || !getDisplay || !queryContext || !queryExtensions || !getContext()) return nullptr;
    int screen = 0;
    if (queryContext(getDisplay(), getContext(), GLX_SCREEN, &screen) != 0) return nullptr;
    return queryExtensions(getDisplay(), screen);
}

int eglAge() {
    static const auto getSurface = symbol<EglGetCurrentSurface>(egl(), "eglGetCurrentSurface");
    static const auto getDisplay = symbol<GetCurrent>(egl(), "eglGetCurrentDisplay");
    static const auto querySurface = symbol<EglQuerySurface>(egl(), "eglQuerySurface");
    int age = 0;
    return querySurface(getDisplay(), getSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) ? age : 0;
}

int glxAge() {
    static const auto getDisplay = symbol<GetCurrent>(glx(), "glXGetCurrentDisplay");
    static const auto getDrawable = symbol<GlxGetCurrentDrawable>(glx(), "glXGetCurrentDrawable");
    static const auto queryDrawable = symbol<GlxQueryDrawable>(glx(), "glXQueryDrawable");
    unsigned age = 0;
    queryDrawable(getDisplay(), getDrawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(age);
}

}  // namespace

void WindowBuffer::findWay() {
    const char* extensions = eglExtensions();
    if (extensions) {
        _way = mentions(extensions, "EGL_EXT_buffer_age") ? Way::SWAP_TELLING_AGE : Way::SWAP;
    } else if ((extensions = glxExtensions())) {
        const bool canCopy = mentions(extensions, "GLX_MESA_copy_sub_buffer") &&
                             SDL_GL_GetProcAddress("glXCopySubBufferMESA") &&
                             symbol<GetCurrent>(glx(), "glXGetCurrentDrawable");
        _way = mentions(extensions, "GLX_EXT_buffer_age") ? Way::SWAP_TELLING_AGE
               : canCopy                                  ? Way::COPY_REGIONS
                                                          : Way::SWAP;
    } else {
        _way = Way::SWAP;
    }
    trace("Drawing {}", _way == Way::SWAP           ? "every frame whole: the driver tells nothing of the back buffer"
                        : _way == Way::COPY_REGIONS ? "only what changed, and copying that to the window"
                                                    : "only what changed");
}

int WindowBuffer::get_age() {
    if (_isSingleBuffer) return 1;
    if (_way == Way::UNKNOWN_YET) findWay();
    switch (_way) {
        case Way::SWAP_TELLING_AGE: return eglExtensions() ? eglAge() : glxAge();
        case Way::COPY_REGIONS: return _holdsLatestFrame ? 1 : 0;
        default: return 0;
    }
}

SDL_Point WindowBuffer::prepare(SDL_Renderer& renderer) {
    SDL_Point asked{};
    SDL_GetRendererOutputSize(&renderer, &asked.x, &asked.y);
    const SDL_Point size = _server.querySize().value_or(asked);
    if (size.x != _size.x || size.y != _size.y) {
        _framesAtThisSize = 0;
        // Mesa's software GLX takes the drawable's size at the first drawing after a swap, and a frame that was
        // copied to the window was not swapped: the frame drawn now would go into a buffer of the size before, and
        // show shifted by the change in height and cut, until the next swap. A frame at rest draws none. So the
        // latest frame is swapped in first, which the window shows for the moment that this frame takes.
        if (_holdsLatestFrame) {
            SDL_GL_SwapWindow(&_window);
            _holdsLatestFrame = false;
        }
    }
    _size = size;
    // SDL lays the output out at the size that it asked for, and OpenGL counts rows from the bottom.
    const SDL_Rect drawable{0, asked.y - size.y, size.x, size.y};
    SDL_RenderSetViewport(&renderer, &drawable);
    return size;
}

bool WindowBuffer::isSettled() {
    _framesAtThisSize = std::min(_framesAtThisSize + 1, FRAMES_TO_SETTLE);
    if (_framesAtThisSize < FRAMES_TO_SETTLE) return false;
    // The size may have changed since the frame began, and the back buffer with it.
    const SDL_Point size = _server.querySize().value_or(_size);
    if (size.x == _size.x && size.y == _size.y) return true;
    _framesAtThisSize = 0;
    return false;
}

void WindowBuffer::show(SDL_Renderer& renderer, const Regions* regions) {
    if (_way == Way::UNKNOWN_YET) findWay();
    // A frame in part needs a back buffer that holds the frame before, so it comes after a whole one that was copied.
    if (_way != Way::COPY_REGIONS || _isSingleBuffer || !_server.get_takesCopies() || !isSettled() ||
        (regions && !_holdsLatestFrame)) {
        _holdsLatestFrame = false;
        return SDL_RenderPresent(&renderer);
    }
    SDL_RenderFlush(&renderer);
    // The back buffer holds the whole frame, so one copy around all regions does; each copy waits for the server.
    SDL_Rect area{0, 0, _size.x, _size.y};
    if (regions) {
        area = regions->get_rectangles().front();
        for (const SDL_Rect& region : regions->get_rectangles()) SDL_UnionRect(&area, &region, &area);
        const SDL_Rect drawable{0, 0, _size.x, _size.y};
        if (!SDL_IntersectRect(&area, &drawable, &area)) return;
    }
    if (const auto error = _server.copy([&] { copy(area, _size.y); })) {
        trace("Drawing every frame whole until the window's size changes: the window refused a copy ({})", *error);
        _holdsLatestFrame = false;
        return SDL_RenderPresent(&renderer);
    }
    _holdsLatestFrame = true;
}

void WindowBuffer::copy(const SDL_Rect& area, int outputHeight) const {
    static const auto copySubBuffer = reinterpret_cast<GlxCopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    static const auto getDisplay = symbol<GetCurrent>(glx(), "glXGetCurrentDisplay");
    static const auto getDrawable = symbol<GlxGetCurrentDrawable>(glx(), "glXGetCurrentDrawable");
    // OpenGL counts rows from the bottom.
    copySubBuffer(getDisplay(), getDrawable(), area.x, outputHeight - area.y - area.h, area.w, area.h);
}

}  // namespace platform
