#pragma once

#include <memory>

namespace platform {
struct MapObject;
}

namespace currentGame {

class Building;

/// Makes the buildings that a battle map places.
class BuildingFactory {
public:
    static BuildingFactory& get_instance();

    /// The object's name is the kind, a city if it is unknown, and its type is the owner.
    std::shared_ptr<Building> createBuilding(const platform::MapObject& object) const;
};

}  // namespace currentGame
