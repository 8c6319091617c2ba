/*
 * Chooses an objective for one unit by scoring the buildings and units that are on the map and
 * building an objective for the winner. Each element's score is the weighted sum of the
 * strategies, traced term by term, and the kind of objective follows from what the winner is to
 * the unit. Nothing is stored on the unit; the caller receives the result.
 */
#include "currentGame/ai/tactic/objectives/ObjectivesBehaviour.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/objectives/ObjectiveFactory.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"
#include "platform/core/Trace.h"

namespace currentGame::tactic {

namespace {

/// The buildings and then the units, without those that have left the map.
std::vector<const MapElement*> elementsOnMap() {
    const FactionsManager& factions = FactionsManager::get_instance();
    std::vector<const MapElement*> elements;
    for (const auto& building : factions.get_allBuildings()) elements.push_back(building.get());
    for (const auto& unit : factions.get_allUnits()) elements.push_back(unit.get());
    // Scoring dereferences the position of each element, so those without one must go before
    // chooseBest sees them.
    std::erase_if(elements, [](const MapElement* element) { return !element->get_positionNode(); });
    return elements;
}

// A target that is not a unit is taken for a building, the only other kind that elementsOnMap
// lists. A unit that cannot capture is sent to defend it instead.
ObjectiveType objectiveTypeFor(const Unit& unit, const MapElement& target) {
    if (const auto* other = dynamic_cast<const Unit*>(&target))
        return unit.isEnemyOf(*other) ? ObjectiveType::DESTROY : ObjectiveType::DEFEND;
    return unit.get_canCaptureBuildings() ? ObjectiveType::CAPTURE : ObjectiveType::DEFEND;
}

}  // namespace

std::shared_ptr<IObjective> ObjectivesBehaviour::recalculateObjective() const {
    platform::trace("---------- {} ----------", _unit.id);
    const MapElement* best =
        chooseBest(elementsOnMap(), [this](const MapElement* element) { return scoreAndTrace(*element); });
    platform::trace("--------------------");
    if (!best) return nullptr;
    return ObjectiveFactory::get_instance().buildObjective(0, objectiveTypeFor(_unit, *best), best->objectiveName, -1);
}

double ObjectivesBehaviour::scoreAndTrace(const MapElement& element) const {
    const platform::Point offset = element.get_positionNode()->coordinate.offset;
    platform::trace("--- ({}, {}) ---", offset.x, offset.y);
    double sum = 0;
    for (std::size_t index = 0; index < _strategies.size(); ++index) {
        const auto& [strategy, weight] = _strategies[index];
        // The weight is applied before tracing, so the traced scores add up to the sum: -3 at
        // weight 2 and 5 at weight 1 give -6 + 5 = -1.
        const double value = strategy(_unit, &element) * weight;
        platform::trace("Strategy: #{} w: {} score: {}", index, weight, value);
        sum += value;
    }
    return sum;
}

}  // namespace currentGame::tactic
