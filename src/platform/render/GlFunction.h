#pragma once

#include <SDL.h>

namespace platform {

/// An OpenGL function of the renderer's context, or null where the driver lacks it. SDL draws through the same one.
template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace platform
