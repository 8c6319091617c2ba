/*
 * Shows a unit's bitmap, drawn at a fixed scale and then shrunk if it exceeds its room.
 */
#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"

#include <algorithm>

#include "currentGame/mapElements/units/UnitFactory.h"

namespace currentGame {

UnitPortrait::UnitPortrait(platform::Point room, double scale)
    : AlignableBitmap(varesk::BitmapAlign::BOTTOM, varesk::BitmapAlign::CENTER), _room(room), _scale(scale) {
    set_mouseEnabled(false);
}

void UnitPortrait::showUnit(const std::string& unitId, const std::string& pose) {
    set_bitmapData(UnitFactory::get_instance().getBitmapForId(unitId, _scale, "blue", pose));
    const platform::Rectangle size = getContentBounds();
    // The 1.0 prevents enlarging. A picture of 200 by 100 in a room of 100 by 80 gives 0.5 and
    // 0.8, so 0.5 wins.
    set_scale(std::min({1.0, _room.x / size.width, _room.y / size.height}));
}

}  // namespace currentGame
