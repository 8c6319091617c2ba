#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class BitmapData;
struct MapObject;
}  // namespace platform

namespace currentGame {

class Unit;

/// Makes units from the unit table, and keeps one prototype of each kind and every still picture drawn so far.
class UnitFactory {
public:
    using Picture = std::shared_ptr<platform::BitmapData>;
    using Ids = std::vector<std::string>;

    static UnitFactory& get_instance();

    /// Null for an id that the table lacks.
    std::shared_ptr<Unit> createUnitById(const std::string& id) const;
    /// The unit that a battle map places: the object's name is its kind, and its type the owner.
    std::shared_ptr<Unit> createUnit(const platform::MapObject& object) const;
    /// A shared, unhurt unit from which to read the kind's values; null for an id that the table lacks.
    const Unit* getPrototypeFor(const std::string& id);
    /// The same, but an id that the table lacks is an `Error`.
    const Unit& requirePrototypeFor(const std::string& id);

    /// The kind's figure on the first frame of `pose`, cut to its bounds, or a placeholder when there is no such
    /// figure. Pictures are shared: do not draw into one. An empty colour or pose means the default.
    Picture getBitmapForId(const std::string& id, double scale = 1, std::string color = "neutral",
                           std::string pose = "idle");
    std::vector<Picture> getBitmapsForUnits(const Ids& ids, double scale = 1);
    /// Where the top-left corner of the kind's last drawn picture lies, in the figure's own unscaled coordinates.
    platform::Point getRegisteringPointForId(const std::string& id) const;

    // The pictures of those of `ids` that the unit is weak, very weak or strong against.
    std::vector<Picture> createUnitsWeakAgainst(const Unit& unit, const Ids& ids, double scale = 1);
    std::vector<Picture> createUnitsVeryWeakAgainst(const Unit& unit, const Ids& ids, double scale = 1);
    std::vector<Picture> createUnitsStrongAgainst(const Unit& unit, const Ids& ids, double scale = 1);

private:
    /// Id, scale, colour and pose.
    using PictureKey = std::tuple<std::string, double, std::string, std::string>;

    std::map<std::string, std::shared_ptr<const Unit>> _unitPrototypes;
    std::map<PictureKey, Picture> _unitBitmaps;
    std::map<std::string, platform::Point> _unitRegisteringPoints;
};

}  // namespace currentGame
