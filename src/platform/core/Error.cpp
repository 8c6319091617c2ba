/*
 * Reports an error to stderr and then to each registered listener, whose registration lasts as
 * long as its handle.
 */
#include "platform/core/Error.h"

#include <cstdio>
#include <string>

#include "platform/core/CallbackList.h"

namespace platform {
namespace {

using Listener = std::function<void(const std::exception&)>;

CallbackList<Listener>& listeners() {
    static CallbackList<Listener> list;
    return list;
}

void print(const std::exception& error) {
    static std::string previous;
    // Compares with the last printed message only, so two alternating errors are both printed each
    // time.
    if (previous == error.what()) return;
    previous = error.what();
    std::fprintf(stderr, "error: %s\n", error.what());
}

}  // namespace

ScopedHandle listenToUncaughtErrors(Listener listener) {
    return listeners().add(std::move(listener));
}

void reportUncaughtError(const std::exception& error) {
    print(error);
    listeners().forEach([&error](const Listener& listener) {
        try {
            listener(error);
        } catch (const std::exception& second) {
            // A listener's own error is only printed: reporting it to the listeners again could
            // recurse without end. The remaining listeners still run.
            print(second);
        }
    });
}

}  // namespace platform
