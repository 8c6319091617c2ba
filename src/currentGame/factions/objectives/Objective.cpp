/*
 * Answers how the race between a target's fall and the turn limit stands, and puts the goal into
 * words. No outcome is stored: each question asks TurnManager and the subclass's checkCondition
 * anew.
 */
#include "currentGame/factions/objectives/Objective.h"

#include <fmt/core.h>

#include "currentGame/turns/TurnManager.h"

namespace currentGame {

Objective::Objective(int order, ObjectiveType type, int maxTurns)
    : type(type), _order(order), _maxTurns(maxTurns > 0 ? maxTurns : DEFAULT_MAX_TURNS) {}

std::string Objective::get_id() const {
    return fmt::format("obj{}", _order);
}

bool Objective::isTimeUp() const {
    // The limit turn itself is already too late for an attack: with a limit of 10, turn 9 is the
    // last that can complete it, while a defence completes from turn 10 on if the target still
    // stands.
    return TurnManager::get_instance().get_currentTurn() >= _maxTurns;
}

bool Objective::isCompleted() const {
    if (type == ObjectiveType::DEFEND) return isTimeUp() && !checkCondition();
    return !isTimeUp() && checkCondition();
}

bool Objective::isFailed() const {
    if (type == ObjectiveType::DEFEND) return !isTimeUp() && checkCondition();
    return isTimeUp() && !checkCondition();
}

std::string Objective::describe(std::string_view target, ObjectiveType threat) const {
    const bool captured = threat == ObjectiveType::CAPTURE;
    if (type == ObjectiveType::DEFEND) {
        return fmt::format("Defend {} and prevent it from being {} for {} turns.", target,
                           captured ? "captured" : "destroyed", _maxTurns);
    }
    if (type != threat) return {};
    return fmt::format("{} {} in less than {} turns.", captured ? "Capture" : "Destroy", target, _maxTurns);
}

}  // namespace currentGame
