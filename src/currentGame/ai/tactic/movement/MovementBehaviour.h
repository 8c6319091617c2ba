#pragma once

#include "currentGame/ai/tactic/WeightedStrategies.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::tactic {

/// Picks a unit's destination by weighted `MovementStrategies`.
class MovementBehaviour : public WeightedStrategies<const Unit&, const LevelMap&, graph::Center&> {
public:
    MovementBehaviour(const Unit& unit, const LevelMap& levelMap) : _unit(unit), _levelMap(levelMap) {}

    /// The unit's own cell only when that scores more than every cell it can reach.
    graph::Center& chooseMovementPosition() const {
        LevelMap::Cells candidates = _levelMap.getMovementRange(_unit);
        candidates.push_back(_unit.get_positionNode());
        graph::Center* best =
            chooseBest(candidates, [this](graph::Center* cell) { return score(_unit, _levelMap, *cell); });
        return best ? *best : *_unit.get_positionNode();
    }

private:
    const Unit& _unit;
    const LevelMap& _levelMap;
};

}  // namespace currentGame::tactic
