/*
 * Creates units from their table rows and draws still pictures of them, caching prototypes by id
 * and pictures by id, scale, colour and pose. The list methods all end in `getBitmapForId`, which
 * draws a figure only on a cache miss. Drawing also records where the figure's bounds began, which
 * `getRegisteringPointForId` reads afterwards, so ask for the picture first.
 */
#include "currentGame/mapElements/units/UnitFactory.h"

#include <cmath>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/assets/Assets.h"
#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"
#include "platform/tilemap/MapObject.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {

UnitFactory& UnitFactory::get_instance() {
    return platform::singleton<UnitFactory>();
}

std::shared_ptr<Unit> UnitFactory::createUnitById(const std::string& id) const {
    const varesk::CSVRow* row = UnitsConfig::get_instance().getConfigForUnitId(id);
    return row ? std::make_shared<Unit>(*row) : nullptr;
}

// The unit comes back with its owner set but with no cell and no picture; both are left to the
// caller. A name in the map object's properties replaces the random one from the constructor.
std::shared_ptr<Unit> UnitFactory::createUnit(const platform::MapObject& object) const {
    auto unit = createUnitById(object.name);
    if (!unit) return nullptr;
    unit->set_owner(object.type);
    if (const std::string* name = object.properties.find("objectiveName")) unit->objectiveName = *name;
    return unit;
}

// An unknown id leaves a null entry in the map, so the table is asked again on the next call. A
// prototype is created without a cell, so its defence includes no cover.
const Unit* UnitFactory::getPrototypeFor(const std::string& id) {
    auto& prototype = _unitPrototypes[id];
    if (!prototype) prototype = createUnitById(id);
    return prototype.get();
}

const Unit& UnitFactory::requirePrototypeFor(const std::string& id) {
    if (const Unit* prototype = getPrototypeFor(id)) return *prototype;
    throw platform::Error("The unit table has no unit \"{}\"", id);
}

UnitFactory::Picture UnitFactory::getBitmapForId(const std::string& id, double scale, std::string color,
                                                 std::string pose) {
    // Defaults are filled in before the key is made, so an empty colour and "neutral" share one
    // cached picture.
    if (color.empty()) color = "neutral";
    if (pose.empty()) pose = "idle";
    const PictureKey key{id, scale, color, pose};
    if (const auto cached = _unitBitmaps.find(key); cached != _unitBitmaps.end()) return cached->second;

    const varesk::CSVRow* row = UnitsConfig::get_instance().getConfigForUnitId(id);
    const auto armature =
        row ? varesk::skeletal::ArmatureManager::get_instance().buildArmature(row->get("ARMATURE"), {}, {}, color)
            : nullptr;
    // The placeholder is returned without being cached, so a later call tries to build the figure
    // again.
    if (!armature) return platform::Assets::getBitmapData("ui/img/null.png");

    // The bones take the pose only in a step, and this figure is on no clock.
    armature->get_animation().gotoAndPlay(pose, 0);
    armature->advanceTime(0);

    platform::Sprite& figure = *armature->get_display();
    const platform::Rectangle bounds = figure.getContentBounds();
    // Fractions of a pixel are cut off: a figure 45 wide at scale 0.5 gives 22 pixels, not 22.5.
    auto picture =
        std::make_shared<platform::BitmapData>(std::trunc(bounds.width * scale), std::trunc(bounds.height * scale));
    // The bounds are shifted to the origin before scaling. With the steps swapped, the shift would
    // stay unscaled and the figure would miss the bitmap's corner at any scale other than 1.
    picture->draw(figure, platform::Matrix().translate(-bounds.x, -bounds.y).scale(scale, scale));
    // The key is the id alone, so drawing another pose or colour replaces this point, while a
    // cache hit leaves it as it was.
    _unitRegisteringPoints[id] = bounds.get_topLeft();
    return _unitBitmaps[key] = picture;
}

std::vector<UnitFactory::Picture> UnitFactory::getBitmapsForUnits(const Ids& ids, double scale) {
    std::vector<Picture> pictures;
    for (const std::string& id : ids) pictures.push_back(getBitmapForId(id, scale));
    return pictures;
}

// An id that has not been drawn yet, or that gave only the placeholder, yields a default point.
platform::Point UnitFactory::getRegisteringPointForId(const std::string& id) const {
    const auto found = _unitRegisteringPoints.find(id);
    return found == _unitRegisteringPoints.end() ? platform::Point{} : found->second;
}

std::vector<UnitFactory::Picture> UnitFactory::createUnitsWeakAgainst(const Unit& unit, const Ids& ids, double scale) {
    return getBitmapsForUnits(UnitsConfig::get_instance().getWeakAgainst(unit.id, ids), scale);
}

std::vector<UnitFactory::Picture> UnitFactory::createUnitsVeryWeakAgainst(const Unit& unit, const Ids& ids,
                                                                          double scale) {
    return getBitmapsForUnits(UnitsConfig::get_instance().getVeryWeakAgainst(unit.id, ids), scale);
}

std::vector<UnitFactory::Picture> UnitFactory::createUnitsStrongAgainst(const Unit& unit, const Ids& ids,
                                                                        double scale) {
    return getBitmapsForUnits(UnitsConfig::get_instance().getStrongAgainst(unit.id, ids), scale);
}

}  // namespace currentGame
