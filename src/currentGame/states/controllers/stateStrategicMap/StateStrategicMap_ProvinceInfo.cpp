/*
 * Fills a province's label with its name and the small icons of the resources it supplies.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceInfo.h"

#include "currentGame/idle/IdleStrategicResource.h"
#include "currentGame/provinces/Province.h"
#include "platform/core/Error.h"
#include "platform/toolkit/controls/Image.h"

namespace currentGame {

StateStrategicMap_ProvinceInfo::StateStrategicMap_ProvinceInfo()
    : LayoutController("ui/states/StateStrategicMap/ProvinceInfo.xml") {}

// Icons are added without removing earlier ones, so a label is meant to be filled once, as
// RealmMapView does. Each kind of resource gets one icon, whatever its count.
void StateStrategicMap_ProvinceInfo::update(const Province& province) {
    require("ProvinceName").set_text(province.name);
    for (const auto& [id, count] : province.get_strategicResources()) {
        const IdleStrategicResource* resource = IdleStrategicResource::get(id);
        if (!resource) throw platform::Error("Province {} supplies the unknown resource \"{}\"", province.id, id);
        const auto icon = std::make_shared<platform::toolkit::Image>();
        icon->set_resource(resource->iconSmall);
        require("ResContainer").addComponent(icon);
    }
}

}  // namespace currentGame
