#pragma once

#include <memory>
#include <utility>

namespace platform {

namespace detail {
void registerSingleton(void (*destroy)());

template <class T>
inline std::unique_ptr<T> singletonSlot;
}  // namespace detail

/// Destroys the instance of T, if there is one; the next `singleton<T>()` makes a fresh one.
template <class T>
void resetSingleton() {
    detail::singletonSlot<T>.reset();
}

/// The process-wide instance of T, made on first use: `static Foo& get_instance() { return singleton<Foo>(); }`.
template <class T>
T& singleton() {
    auto& slot = detail::singletonSlot<T>;
    if (!slot) [[unlikely]] {
        slot = std::make_unique<T>();
        detail::registerSingleton(&resetSingleton<T>);
    }
    return *slot;
}

/// The instance of T if it exists; for destructors, which must not bring one back to life.
template <class T>
T* existingSingleton() {
    return detail::singletonSlot<T>.get();
}

/// Destroys every singleton, the youngest first. Afterwards the game can start again in the same process.
void destroySingletons();

}  // namespace platform
