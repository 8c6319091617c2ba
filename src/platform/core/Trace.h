#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/core/ScopedHandle.h"

namespace platform {

/// Hears every trace line for as long as the handle lives. With no listener, tracing costs nothing.
ScopedHandle listenToTrace(std::function<void(std::string_view)> listener);

namespace detail {
void writeTrace(fmt::string_view format, fmt::format_args arguments);
}

/// Writes one debug line: `trace("Faction not found! {}", name)`.
template <class... Arguments>
void trace(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    detail::writeTrace(format, fmt::make_format_args(arguments...));
}

}  // namespace platform
