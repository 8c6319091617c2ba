#pragma once

#include <functional>

#include "platform/core/Scope.h"
#include "platform/core/ScopedHandle.h"

namespace platform {

/// Calls once, between frames, after the given seconds of the run clock, unless the scope has ended by then.
void delayedCall(const Scope& owner, double seconds, std::function<void()> call);

/// The same, for a call that is cancelled or replaced on its own: it is dropped with the handle.
ScopedHandle startTimeout(double seconds, std::function<void()> call);

/// Calls every so many seconds for as long as the handle lives. After a stall it calls once, not once for each period.
ScopedHandle startInterval(double seconds, std::function<void()> call);

}  // namespace platform
