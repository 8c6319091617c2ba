/*
 * Keeps one tile for each kind of unit, found by its id. The constructor appends the kinds already
 * owned and lays them out once; later `updateUnit` either rewrites a count or inserts a tile at
 * its place and lays the panel out again. Counts are read from the engine, not stored here.
 */
#include "currentGame/states/substates/StateIdleTechTree_Army.h"

#include "currentGame/idle/IdleEngine.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_ArmyUnitController.h"
#include "currentGame/states/idle/StateIdleTechTree.h"
#include "varesk/ui/layout/Layout.h"

namespace currentGame {

namespace {

constexpr int COLUMNS = 6;
constexpr double WIDTH = 430;
constexpr double HEIGHT = 400;

}  // namespace

StateIdleTechTree_Army::StateIdleTechTree_Army(StateIdleTechTree& state)
    : _state(state), _tiles(state.get_armyPanel().child("unitsContainer")) {
    for (const std::string& unitId : _state.get_idleEngine().getAllUnits()) addTile(unitId, _tiles->get_numChildren());
    layOut();
}

StateIdleTechTree_Army::~StateIdleTechTree_Army() = default;

void StateIdleTechTree_Army::updateUnit(const std::string& unitId) {
    if (const auto* tile = _armyUnitsControllers.find(unitId)) {
        (*tile)->update(_state.get_idleEngine().get_resources().at(unitId));
        return;
    }
    addTile(unitId, placeFor(unitId));
    layOut();
}

// Leaves the grid as it is: callers run `layOut` when they have added their tiles.
void StateIdleTechTree_Army::addTile(const std::string& unitId, int index) {
    auto tile = std::make_unique<StateIdleTechTree_ArmyUnitController>(
        unitId, [this](const std::string& id, double x, double y) { _state.showUnitTooltip(id, x, y); },
        [this] { _state.hideUnitTooltip(); });
    tile->update(_state.get_idleEngine().get_resources().at(unitId));
    _tiles->addChildAt(tile->view, index);
    _armyUnitsControllers.set(unitId, std::move(tile));
}

// Counts only products that have a tile. With products A, B, C, D and tiles for A and C, B gets
// index 1 and D gets 2.
int StateIdleTechTree_Army::placeFor(const std::string& unitId) const {
    int tilesBefore = 0;
    for (const std::string& id : _state.get_idleEngine().getOrderedProducts(false, true)) {
        if (id == unitId) return tilesBefore;
        if (_armyUnitsControllers.contains(id)) ++tilesBefore;
    }
    return _tiles->get_numChildren();
}

void StateIdleTechTree_Army::layOut() {
    // Rewards and expeditions can gather more kinds than the panel holds: the tiles then shrink, a column at a time.
    for (int columns = COLUMNS;; ++columns) {
        // At 7 columns the scale is 6/7, about 0.86, and the grid is given 430 / 0.86, about 502,
        // so that it still covers 430 on the panel.
        const double scale = static_cast<double>(COLUMNS) / columns;
        _tiles->set_scale(scale);
        varesk::Layout::asGrid(*_tiles, columns, WIDTH / scale);
        if (_tiles->get_height() <= HEIGHT) return;
        _state.get_armyPanel().child("emptySlots")->set_visible(false);
    }
}

}  // namespace currentGame
