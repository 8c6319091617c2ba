/*
 * Builds an infrastructure from one table row: the base reads the shared columns, the generator
 * the income curve behind `getIncomeRate`.
 */
#include "currentGame/idle/IdleInfrastructure.h"

#include "currentGame/idle/utils/IdleUtils.h"

namespace currentGame {

IdleInfrastructure::IdleInfrastructure(const varesk::CSVRow& row)
    : IdleUpgradableBuilding(row),
      _generator{IdleUtils::parseFloatValue(row.require("BASE_INCOME")),
                 IdleUtils::parseFloatValue(row.require("INCOME_MULT")),
                 IdleUtils::parseFunctionType(row.require("INCOME_FUNC")), row.get("GENERATES")} {}

}  // namespace currentGame
