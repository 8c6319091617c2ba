/*
 * Gives a factory card its unit tiles and keeps them in step with the factory's level. The base
 * constructor runs first and settles whether the card is open; a locked card gets no tiles. Later
 * the base calls `layOutResources` from `init` and `showLevel` from `update`.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_FactoryController.h"

#include "currentGame/idle/IdleFactory.h"
#include "varesk/ui/layout/Layout.h"

namespace currentGame {

namespace {

constexpr int UNIT_COLUMNS = 2;
constexpr double UNITS_WIDTH = 100;

/// Moves a holder so that its content is centred, up and down, on where it stood.
void centreVertically(platform::Sprite& holder) {
    // A holder at y 100 whose content runs from -10 to 50 moves to 100 + 10 - 30 = 80, so the
    // content spans 70 to 130, with its middle at 100.
    const platform::Rectangle content = holder.getContentBounds();
    holder.set_y(holder.get_y() - content.y - content.height / 2);
}

}  // namespace

StateIdleTechTree_FactoryController::StateIdleTechTree_FactoryController(const IdleFactory& factory,
                                                                         const IdleBuldingStatus& status,
                                                                         UpgradeCallback onUpgradeCallback)
    : BuildingCard("IdleFactoryBuildingMc", factory, status, std::move(onUpgradeCallback)) {
    if (!get_isOpen()) return;
    platform::Sprite& tiles = *view->child("unitsDockPoint");
    for (const std::string& unitId : factory.get_orderedProductIds()) {
        // Every ordered id needs an entry in the products, which gives the level that unlocks it.
        // Only the view joins the display list, so the vector is free to move its elements as it
        // grows.
        tiles.addChild(_units.emplace_back(unitId, factory.get_products().at(unitId)).view);
    }
    // The grid comes first, because centring measures the bounds it produces.
    varesk::Layout::asGrid(tiles, UNIT_COLUMNS, UNITS_WIDTH);
    centreVertically(tiles);
}

void StateIdleTechTree_FactoryController::layOutResources(platform::Sprite& icons) const {
    varesk::Layout::asGrid(icons, 1);
    centreVertically(icons);
}

void StateIdleTechTree_FactoryController::showLevel(int level) {
    for (auto& unit : _units) unit.update(level);
}

}  // namespace currentGame
