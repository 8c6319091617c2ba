#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_UnitImage.h"

#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

StateLevelFinished_UnitImage::StateLevelFinished_UnitImage(const std::string& unitId, const std::string& color)
    : LayoutController("ui/states/StateLevelFinished/UnitImage.xml") {
    require<platform::toolkit::Image>("Image").set_resource(
        UnitFactory::get_instance().getBitmapForId(unitId, 0.6, color));
}

}  // namespace currentGame
