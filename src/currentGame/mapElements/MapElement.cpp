/*
 * Stands an element on a cell's centre, rounded down to whole pixels, or parks it far outside the
 * view.
 */
#include "currentGame/mapElements/MapElement.h"

#include <cmath>

#include "graph/Center.h"

namespace currentGame {

void MapElement::set_positionNode(graph::Center* cell) {
    // Writes through the old cell, which must therefore still exist.
    if (!cell && _positionNode) _positionNode->content = nullptr;
    _positionNode = cell;
    if (!cell) return moveOutOfSight();
    set_x(std::floor(cell->point.x));
    set_y(std::floor(cell->point.y));
}

void MapElement::moveOutOfSight() {
    constexpr double FAR_AWAY = -10'000;
    set_x(FAR_AWAY);
    set_y(FAR_AWAY);
}

}  // namespace currentGame
