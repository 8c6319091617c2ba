/*
 * Pairs the turn limit of Objective with the question of who owns one building, which the
 * objective keeps alive through its shared pointer. The building must not be null, since the
 * methods dereference it.
 */
#pragma once

#include <memory>
#include <utility>

#include "currentGame/factions/objectives/Objective.h"
#include "currentGame/mapElements/buildings/Building.h"

namespace currentGame {

/// An objective about who owns a building: the holder must take it, or must keep it.
class BuildingObjective : public Objective {
public:
    BuildingObjective(int order, ObjectiveType type, int maxTurns, std::shared_ptr<Building> target)
        : Objective(order, type, maxTurns), _targetBuilding(std::move(target)) {}

    std::string toString() const override { return describe(_targetBuilding->objectiveName, ObjectiveType::CAPTURE); }
    graph::Center* get_targetCenter() const override { return _targetBuilding->get_positionNode(); }
    Building& get_targetBuilding() const { return *_targetBuilding; }

private:
    bool checkCondition() const override {
        // `owner` is the holder's id and is not set by the constructor, so it must be filled in
        // before the condition is asked.
        const bool held = _targetBuilding->get_owner() == owner;
        return type == ObjectiveType::DEFEND ? !held : held;
    }

    std::shared_ptr<Building> _targetBuilding;
};

}  // namespace currentGame
