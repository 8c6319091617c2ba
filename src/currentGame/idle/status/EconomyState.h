#pragma once

#include <string>
#include <vector>

#include "currentGame/idle/status/IdleBuldingStatus.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/idle/status/IdleResourceStatus.h"
#include "platform/core/OrderedMap.h"

namespace currentGame {

/// The saved part of a member's economy. `StrategicInfo` owns it; the member's `IdleEngine` changes it in place.
struct EconomyState {
    platform::OrderedMap<IdleFactoryStatus> factories;
    platform::OrderedMap<IdleInfrastructureStatus> infrastructures;
    platform::OrderedMap<IdleResourceStatus> resources;
    std::vector<IdleProductionSpot> productionSpots;  ///< Busy slots first, in training order.
    std::vector<std::string> unlockedProducts;        ///< Already announced as trainable.
    double lastDate = 0;  ///< Up to when income and training have been credited, in milliseconds since 1970.
    /// The end of the last absence whose money was doubled on the welcome-back summary, in milliseconds since 1970;
    /// 0 when none was. No stretch of time before it is doubled again.
    double doubledUntil = 0;
};

}  // namespace currentGame
