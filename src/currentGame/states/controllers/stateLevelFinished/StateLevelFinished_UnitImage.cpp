/*
 * Loads a layout and sets its image once, in the constructor, to the unit's bitmap at the
 * interface scale and in the given colour; no handler or state remains.
 */
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_UnitImage.h"

#include "DEF.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

StateLevelFinished_UnitImage::StateLevelFinished_UnitImage(const std::string& unitId, const std::string& color)
    : LayoutController("ui/states/StateLevelFinished/UnitImage.xml") {
    require<platform::toolkit::Image>("Image").set_resource(
        UnitFactory::get_instance().getBitmapForId(unitId, DEF::UNIT_SCALE_IN_UI, color));
}

}  // namespace currentGame
