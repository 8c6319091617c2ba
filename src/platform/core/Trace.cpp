/*
 * Passes trace lines to the listeners in one process-wide list, which is made on first use.
 */
#include "platform/core/Trace.h"

#include <optional>
#include <string>

#include "platform/core/CallbackList.h"

namespace platform {
namespace {

using Listener = std::function<void(std::string_view)>;

CallbackList<Listener>& listeners() {
    static CallbackList<Listener> list;
    return list;
}

}  // namespace

ScopedHandle listenToTrace(Listener listener) {
    return listeners().add(std::move(listener));
}

void detail::writeTrace(fmt::string_view format, fmt::format_args arguments) {
    std::optional<std::string> line;
    listeners().forEach([&](const Listener& listener) {
        // The text is formatted for the first listener and reused for the others; with no listener
        // this line is not reached.
        if (!line) line = fmt::vformat(format, arguments);
        listener(*line);
    });
}

}  // namespace platform
