#pragma once

namespace currentGame {
class Unit;
}

/// How much a unit likes a target. A null target stands for not attacking.
namespace currentGame::tactic::AttackStrategies {

double mostInjured(const Unit& unit, const Unit* target);
/// By how badly the target's kind fares against the unit's.
double weakerAgainstMe(const Unit& unit, const Unit* target);
/// 1 for any choice that draws no counter-attack.
double safeAttack(const Unit& unit, const Unit* target);
double uncoveredByTerrain(const Unit& unit, const Unit* target);
/// 1 for a target that the unit or its owner is to destroy. A unit without an objective heeds neither.
double isDestroyableObjective(const Unit& unit, const Unit* target);

}  // namespace currentGame::tactic::AttackStrategies
