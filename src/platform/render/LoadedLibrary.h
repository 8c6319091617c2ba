#pragma once

#include <dlfcn.h>

namespace platform {

/// A library that SDL has loaded already, or null; none is loaded here, so that nothing is asked of a library that
/// this run does not use.
inline void* loadedLibrary(const char* name) {
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

/// A function of such a library; null when the library or the function is missing.
template <class Function>
Function symbol(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace platform
