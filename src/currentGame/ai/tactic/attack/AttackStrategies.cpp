/*
 * Scores one target, or null for holding back, from a single point of view per function.
 * `AttackBehaviour` multiplies the scores by their weights and adds them up, so what counts is how
 * a target compares with the score for null.
 */
#include "currentGame/ai/tactic/attack/AttackStrategies.h"

#include <algorithm>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/objectives/UnitObjective.h"

namespace currentGame::tactic::AttackStrategies {

namespace {

bool asksToDestroy(const IObjective& objective, const Unit& target) {
    const auto* onUnit = dynamic_cast<const UnitObjective*>(&objective);
    // The target is compared by address: another unit of the same kind does not match.
    return onUnit && onUnit->type == ObjectiveType::DESTROY && onUnit->get_targetUnit().get() == &target;
}

}  // namespace

double mostInjured(const Unit&, const Unit* target) {
    // Even an unhurt target is worth more than none.
    return target ? 1 - target->get_health() / Unit::MAX_HEALTH + 0.1 : 0;
}

double weakerAgainstMe(const Unit& unit, const Unit* target) {
    if (!target) return 0;
    UnitsConfig& kinds = UnitsConfig::get_instance();
    // The strongest relation is asked first and the first match decides. The last question swaps
    // the arguments, since it is about the unit's strength and not the target's weakness.
    if (kinds.isVeryWeakAgainst(target->id, unit.id)) return 1;
    if (kinds.isWeakAgainst(target->id, unit.id)) return 0.7;
    return kinds.isStrongAgainst(unit.id, target->id) ? 0.5 : 0;
}

double safeAttack(const Unit& unit, const Unit* target) {
    return target && std::ranges::count(target->getPossibleTargets(), &unit) > 0 ? 0 : 1;
}

double uncoveredByTerrain(const Unit&, const Unit* target) {
    return target ? 1 - DefenseHeuristic::getDefenseFactor(target->get_positionNode()) : 0;
}

double isDestroyableObjective(const Unit& unit, const Unit* target) {
    if (!target || !unit.get_iaObjective()) return 0;
    // The unit's own objective counts whatever its state, whereas those of the owner count only
    // while neither completed nor failed.
    if (asksToDestroy(*unit.get_iaObjective(), *target)) return 1;

    const TacticalInfo& owner = *FactionsManager::get_instance().getMemberByName(unit.get_owner())->tacticalInfo;
    const auto isOpenOnTarget = [target](const auto& objective) {
        return asksToDestroy(*objective, *target) && !objective->isCompleted() && !objective->isFailed();
    };
    return std::ranges::any_of(owner.get_objectives(), isOpenOnTarget) ? 1 : 0;
}

}  // namespace currentGame::tactic::AttackStrategies
