#pragma once

#include <string>
#include <vector>

#include "currentGame/idle/UpgradeQuote.h"
#include "currentGame/idle/utils/IdleUpgrator.h"
#include "platform/core/OrderedMap.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// Strategic resource id to the amount that a member's provinces supply.
using StrategicResourceCounts = platform::OrderedMap<int>;

/// What factories and infrastructures share: a price per level, a cap, and the strategic resources that unlock them.
class IdleUpgradableBuilding {
public:
    explicit IdleUpgradableBuilding(const varesk::CSVRow& row);

    /// The price of going from `level` to the next, whatever the cap.
    double getUnitaryUpgradeCost(int level) const { return _upgrator.getUpgradeCost(level); }
    UpgradeQuote getUpgradeCostTo(int level, int quantity) const;
    UpgradeQuote getMaxUpgradesFor(int level, double money) const;
    /// The next purchase in the given mode, affordable or not; no levels for nothing at the cap.
    UpgradeQuote getUpgradeCost(UpgradeMode mode, int level, double money) const;

    bool hasNeededResources(const StrategicResourceCounts& counts) const;

    const std::string id;
    const std::string name;
    const std::vector<std::string> needs;
    const int maxLevel;  ///< No cap when 0 or below.
    const int order;

private:
    IdleUpgrator _upgrator;
};

}  // namespace currentGame
