#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/ScopedHandle.h"
#include "platform/core/StackTrace.h"

namespace platform {

/// Broken data or a broken contract: `throw Error("{}: no child named {}", symbol, name)`.
class Error : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}

    /// Where the error was made.
    StackTrace stack;
};

/// Hears the errors that escape a frame, an input handler or a callback, for as long as the handle lives.
ScopedHandle listenToUncaughtErrors(std::function<void(const std::exception&)> listener);

/// Tells the listeners, and stderr unless the same error came just before (a broken frame fails 61 times a second).
void reportUncaughtError(const std::exception& error);

/// Runs one step of the main loop, so that an error in it is reported and the loop goes on.
template <class Step>
void runGuarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        reportUncaughtError(error);
    }
}

}  // namespace platform
