/*
 * Builds a trainable unit from one table row; the two percentage columns feed the amortizator,
 * whose result scales the base maintenance cost at a given factory level.
 */
#include "currentGame/idle/IdleProduct.h"

#include "currentGame/config/Cells.h"
#include "currentGame/idle/utils/IdleUtils.h"

namespace currentGame {

IdleProduct::IdleProduct(const varesk::CSVRow& row)
    : id(row.require("ID")),
      cost(IdleUtils::parseFloatValue(row.require("COST"))),
      buildTime(cells::wholeNumber(row.require("BUILD_TIME"))),
      maintenanceCostBase(IdleUtils::parseFloatValue(row.require("MAINT_COST"))),
      role(cells::tag<UnitRole>(row, "ROLE")),
      _amortizator{IdleUtils::parseFloatValue(row.require("MAINT_COST_PERCENT_MIN")),
                   IdleUtils::parseFloatValue(row.require("MAINT_COST_PERCENT_EASING"))} {}

}  // namespace currentGame
