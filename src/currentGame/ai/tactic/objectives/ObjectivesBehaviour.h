#pragma once

#include <memory>

#include "currentGame/ai/tactic/WeightedStrategies.h"

namespace currentGame {
class IObjective;
class MapElement;
class Unit;
}  // namespace currentGame

namespace currentGame::tactic {

/// Picks, by weighted `ObjectivesStrategies`, the building or unit that a computer unit makes its own objective.
class ObjectivesBehaviour : public WeightedStrategies<const Unit&, const MapElement*> {
public:
    explicit ObjectivesBehaviour(const Unit& unit) : _unit(unit) {}

    /// A new objective on the best element of the map; null when none is worth it.
    std::shared_ptr<IObjective> recalculateObjective() const;

private:
    double scoreAndTrace(const MapElement& element) const;

    const Unit& _unit;
};

}  // namespace currentGame::tactic
