/*
 * Reads the columns that all buildings share and prices their purchases by adding up single steps
 * of the cost curve.
 */
#include "currentGame/idle/IdleUpgradableBuilding.h"

#include <algorithm>

#include "currentGame/config/Cells.h"
#include "currentGame/idle/utils/IdleUtils.h"

namespace currentGame {

IdleUpgradableBuilding::IdleUpgradableBuilding(const varesk::CSVRow& row)
    : id(row.require("ID")),
      name(row.require("NAME")),
      needs(cells::list(row.require("NEEDS"))),
      maxLevel(cells::wholeNumber(row.require("MAX_LEVEL"))),
      order(cells::wholeNumber(row.require("ORDER"))),
      _upgrator{IdleUtils::parseFloatValue(row.require("BASE_COST")),
                IdleUtils::parseFloatValue(row.require("COST_MULT")),
                IdleUtils::parseFunctionType(row.require("COST_FUNC"))} {}

// Each step is priced at the level it starts from: two levels from 3 cost the prices at 3 and 4.
UpgradeQuote IdleUpgradableBuilding::getUpgradeCostTo(int level, int quantity) const {
    UpgradeQuote quote{0, quantity};
    for (double step = 0; step < quantity; ++step) quote.cost += _upgrator.getUpgradeCost(level + step);
    return quote;
}

UpgradeQuote IdleUpgradableBuilding::getMaxUpgradesFor(int level, double money) const {
    return UpgradeQuote::mostWithin(_upgrator, level, money);
}

UpgradeQuote IdleUpgradableBuilding::getUpgradeCost(UpgradeMode mode, int level, double money) const {
    UpgradeQuote quote;
    if (mode == UpgradeMode::UPGRADE_MAX) quote = getMaxUpgradesFor(level, money);
    // Also catches the maximum mode when not even one level is affordable, so that a price can
    // still be shown.
    if (quote.quantity == 0) quote = getUpgradeCostTo(level, mode == UpgradeMode::UPGRADE_10X ? 10 : 1);
    // Clips to the cap and prices again: ten levels from 5 with a cap of 12 become seven. At the
    // cap the quote is empty.
    if (maxLevel > 0 && quote.quantity > maxLevel - level)
        return getUpgradeCostTo(level, std::max(maxLevel - level, 0));
    return quote;
}

// A need without a count fails; a building without needs passes.
bool IdleUpgradableBuilding::hasNeededResources(const StrategicResourceCounts& counts) const {
    return std::ranges::all_of(needs, [&counts](const std::string& need) {
        const int* count = counts.find(need);
        return count && *count >= 1;
    });
}

}  // namespace currentGame
