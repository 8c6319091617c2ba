/*
 * Tells how many frames old the back buffer's content is, by asking EGL or GLX through functions
 * looked up at run time. The first `query` that gets past the single-buffer case picks the
 * interface from the current context and keeps that choice, even when it finds neither, so a
 * context must be current by then. An answer of 0 means that the age is unknown and nothing in the
 * buffer can be reused.
 */
#include "platform/render/BufferAge.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

namespace platform {
namespace {

// From the EGL and GLX headers, which would bring X11's along.
constexpr int EGL_DRAW = 0x3059, EGL_EXTENSIONS = 0x3055, EGL_BUFFER_AGE_EXT = 0x313D;
constexpr int GLX_SCREEN = 0x800C, GLX_BACK_BUFFER_AGE_EXT = 0x20F4;

using EglGetCurrent = void* (*)();
using EglGetCurrentSurface = void* (*)(int which);
using EglQueryString = const char* (*)(void* display, int name);
using EglQuerySurface = unsigned (*)(void* display, void* surface, int attribute, int* value);
using GlxGetCurrent = void* (*)();
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxQueryContext = int (*)(void* display, void* context, int attribute, int* value);
using GlxQueryExtensionsString = const char* (*)(void* display, int screen);
using GlxQueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

/// A library that SDL has loaded already; none is loaded here.
void* loadedLibrary(const char* name) {
    // Gives null when the library isn't loaded. Handles are never closed here, so the functions
    // found through them stay valid.
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

// A null library must not reach `dlsym`, where glibc takes it to mean a search through everything
// loaded.
template <class Function>
Function symbol(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// Matches whole names only, as one extension's name may be the beginning of another's. A partial
// match doesn't end the search, since the full name may still follow.
bool mentions(const char* extensions, const char* name) {
    if (!extensions) return false;
    const std::size_t length = std::strlen(name);
    for (const char* found = std::strstr(extensions, name); found; found = std::strstr(found + 1, name)) {
        if ((found == extensions || found[-1] == ' ') && (found[length] == ' ' || found[length] == '\0')) return true;
    }
    return false;
}

int eglAge() {
    // Looked up at the first call and kept, so that later calls cost only the queries themselves.
    static void* const library = loadedLibrary("libEGL.so.1");
    static const auto getSurface = symbol<EglGetCurrentSurface>(library, "eglGetCurrentSurface");
    static const auto getDisplay = symbol<EglGetCurrent>(library, "eglGetCurrentDisplay");
    static const auto querySurface = symbol<EglQuerySurface>(library, "eglQuerySurface");
    int age = 0;
    if (!getSurface || !getDisplay || !querySurface || !querySurface(getDisplay(), getSurface(EGL_DRAW),
                                                                     EGL_BUFFER_AGE_EXT, &age)) {
        return 0;
    }
    return age;
}

int glxAge() {
    static void* const library = loadedLibrary("libGL.so.1");
    static const auto getDisplay = symbol<GlxGetCurrent>(library, "glXGetCurrentDisplay");
    static const auto getDrawable = symbol<GlxGetCurrentDrawable>(library, "glXGetCurrentDrawable");
    static const auto queryDrawable = symbol<GlxQueryDrawable>(library, "glXQueryDrawable");
    if (!getDisplay || !getDrawable || !queryDrawable) return 0;
    // The query returns no status, so the age starts at 0 and stays unknown if nothing is written.
    unsigned age = 0;
    queryDrawable(getDisplay(), getDrawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(age);
}

/// Whether the current context is EGL's and its display tells buffer ages.
bool eglTellsAge() {
    void* const library = loadedLibrary("libEGL.so.1");
    const auto getContext = symbol<EglGetCurrent>(library, "eglGetCurrentContext");
    const auto getDisplay = symbol<EglGetCurrent>(library, "eglGetCurrentDisplay");
    const auto queryString = symbol<EglQueryString>(library, "eglQueryString");
    // The order matters: every function is checked before it's called, and the display is asked
    // only once a context is known to be current. A null extension string counts as no support.
    return getContext && getDisplay && queryString && getContext() &&
           mentions(queryString(getDisplay(), EGL_EXTENSIONS), "EGL_EXT_buffer_age");
}

/// Whether the current context is GLX's and its screen tells buffer ages. Asking one that does not would be an error.
bool glxTellsAge() {
    void* const library = loadedLibrary("libGL.so.1");
    const auto getContext = symbol<GlxGetCurrent>(library, "glXGetCurrentContext");
    const auto getDisplay = symbol<GlxGetCurrent>(library, "glXGetCurrentDisplay");
    const auto queryContext = symbol<GlxQueryContext>(library, "glXQueryContext");
    const auto queryExtensions = symbol<GlxQueryExtensionsString>(library, "glXQueryExtensionsString");
    if (!getContext || !getDisplay || !queryContext || !queryExtensions || !getContext()) return false;
    int screen = 0;
    // Extensions are listed per screen, so the context's screen is needed first; 0 is the success
    // code here.
    if (queryContext(getDisplay(), getContext(), GLX_SCREEN, &screen) != 0) return false;
    return mentions(queryExtensions(getDisplay(), screen), "GLX_EXT_buffer_age");
}

}  // namespace

int BufferAge::query() {
    if (_isSingleBuffer) return 1;
    // EGL is tried first, and GLX only when EGL has no current context or can't tell ages. The
    // flag is set as it's read, so this choice is made once.
    if (!std::exchange(_isDriverKnown, true)) _askDriver = eglTellsAge() ? eglAge : glxTellsAge() ? glxAge : nullptr;
    return _askDriver ? _askDriver() : 0;
}

}  // namespace platform
