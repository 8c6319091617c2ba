#pragma once

namespace currentGame {

/// The parts of a building's or a unit's view.
enum class UIIdleView {
    BUILDING_NAME,
    BUILDING_ICON,
    INCOME_RATE,
    OWNED,
    GENERATES,
    NEEDS,
    BUY_UPGRADE,
    QUANTITY_UPGRADE,
    PRICE_UPGRADE,
    UNIT_UPGRADE,
    UNIT_COUNT,
    UNIT_ICON,
    UNITS,
};

}  // namespace currentGame
