#pragma once

#include <memory>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/display/Sprite.h"

namespace currentGame {

class StateIdleTechTree;
class StateIdleTechTree_ArmyUnitController;

/// The army tab of the economy screen: a tile for each kind of unit that the player owns. Units are only ever lost
/// while there is no such screen, so tiles come but never go.
class StateIdleTechTree_Army {
public:
    explicit StateIdleTechTree_Army(StateIdleTechTree& state);
    ~StateIdleTechTree_Army();

    /// Writes the kind's count, on a new tile if it has none.
    void updateUnit(const std::string& unitId);

private:
    void addTile(const std::string& unitId, int index);
    /// After the tiles of the realm's earlier products; a foreign unit goes last.
    int placeFor(const std::string& unitId) const;
    void layOut();

    StateIdleTechTree& _state;
    platform::SpritePtr _tiles;
    platform::OrderedMap<std::unique_ptr<StateIdleTechTree_ArmyUnitController>> _armyUnitsControllers;
};

}  // namespace currentGame
