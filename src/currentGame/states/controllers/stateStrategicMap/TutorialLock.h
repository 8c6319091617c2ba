#pragma once

#include <functional>

#include "platform/core/ScopedHandle.h"

namespace currentGame {

/// Keeps a control of the map from the player during the tutorial. If that is running in its own realm, `setLocked`
/// is called with true at once, and with false when the tutorial ends; otherwise it is never called.
platform::ScopedHandle lockDuringTutorial(std::function<void(bool)> setLocked);

}  // namespace currentGame
