// A unit's turn in a hex battle.

#include <algorithm>
#include <utility>

#include "currentGame/events/SfxEvent.h"
#include "currentGame/events/UnitAttackEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/objectives/IObjective.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "graph/Center.h"

namespace currentGame {
namespace {

// An unset range contains no cell, so movement is refused before `startMovement` and again after
// `endMovement`.
bool isInRange(const std::optional<UnitTurnInfo::Cells>& range, const graph::Center* cell) {
    return range && std::ranges::find(*range, cell) != range->end();
}

}  // namespace

// The old cell is cleared only if it still names this unit. If another unit has since been put
// there, clearing it would wipe out the newcomer.
void Unit::set_positionNode(graph::Center* cell) {
    if (_positionNode && _positionNode->content == this) _positionNode->content = nullptr;
    _positionNode = cell;
    if (!cell) return moveOutOfSight();
    cell->content = this;
    set_x(cell->point.x);
    set_y(cell->point.y);
}

// The attack range is not reset here or in `endTurn`. A unit needs it outside its own turn,
// because `damage` looks there to decide whether it can strike back.
void Unit::startTurn() {
    _currentTurnInfo.active = true;
    _currentTurnInfo.hasMoved = false;
    _currentTurnInfo.hasAttacked = false;
    _animation.play("idle");
    _animation.showActive(true);
    _specialAbilities.unitHasStartedTurn();
    canWithdraw = false;
}

void Unit::startMovement(UnitTurnInfo::Cells range) {
    _currentTurnInfo.movementRange = std::move(range);
    _currentTurnInfo.hasMoved = false;
}

void Unit::proceedMovement() {
    _animation.play("move");
    _movement.playSound();
}

// The unit stands on its new cell before its abilities hear of the move. `PrepareToAttackAbility`
// then sets `hasAttacked`, which makes a following `startAttack` return without storing a range.
void Unit::endMovement(graph::Center* cell) {
    _currentTurnInfo.hasMoved = true;
    set_positionNode(cell);
    _currentTurnInfo.movementRange.reset();
    _specialAbilities.unitHasMoved();
    _movement.fadeOutSound();
}

void Unit::startAttack(UnitTurnInfo::Cells range) {
    if (_currentTurnInfo.hasAttacked) return;
    _animation.play("idle");
    _currentTurnInfo.attackRange = std::move(range);
}

// The swing gets no callback, so the damage is dealt at once while the animation is still playing,
// unlike in a duel. A counter-attack runs inside `target.damage`, so its event goes out before the
// event of the blow that provoked it. Passing `counter` on to the heuristic leaves the close bonus
// out of an answer.
void Unit::attack(Unit& target, bool counter) {
    swing({});
    target.damage(*this, _attack.get_heuristic().getAttackPower(target, _currentTurnInfo.closeAttackBonus, counter),
                  counter);
    dispatchEvent(UnitAttackEvent(this, &target));
}

void Unit::attackCurrentTarget() {
    if (const auto target = get_currentTarget()) attack(*target);
}

// A blow that is fully absorbed costs nothing but can still be answered. The answer comes after
// the loss, so it is struck with the health that remains. The `counter` flag ends the exchange: A
// hits B, B answers, and A does not answer again.
void Unit::damage(Unit& attacker, double power, bool counter) {
    const double amount = power - get_defenseHeuristic().getDefensePower(attacker);
    if (amount > 0) {
        UIDirectorManager::get_instance().dispatchEvent(
            SfxEvent(SfxEvent::EVENT_DAMAGE_TAKEN, _positionNode, shownLoss(amount)));
        loseHealth(amount);
    }
    if (counter || get_isDead()) return;
    const std::vector<Unit*> targets = getPossibleTargets();
    if (std::ranges::find(targets, &attacker) != targets.end()) attack(attacker, true);
}

// A null target still uses up the attack for this turn.
void Unit::endAttack(Unit* target) {
    _currentTurnInfo.target = target ? target->shared() : nullptr;
    _currentTurnInfo.hasAttacked = true;
    _specialAbilities.unitHasAttacked();
}

// A dead unit returns early, or "inactive" would replace its fall. Abilities are told after that
// pose is played, so that they can put their own in its place.
void Unit::endTurn() {
    if (get_isDead()) return;
    _animation.play("inactive");
    _animation.showActive(false);
    _specialAbilities.unitHasEndedTurn();
    _currentTurnInfo.active = false;
}

bool Unit::isEnemyOf(const Unit& other) const {
    return FactionsManager::get_instance().areEnemies(_owner, other._owner);
}

// The cells are read afresh on each call, so units that have moved or died since `startAttack` are
// taken into account. The pointers do not own the units.
std::vector<Unit*> Unit::getPossibleTargets() const {
    std::vector<Unit*> targets;
    if (!hasAttackRange()) return targets;
    for (const graph::Center* cell : *_currentTurnInfo.attackRange) {
        if (cell->content && isEnemyOf(*cell->content) && !cell->content->get_isDead())
            targets.push_back(cell->content);
    }
    return targets;
}

bool Unit::centerIsOnAttackRange(const graph::Center& cell) const {
    return isInRange(_currentTurnInfo.attackRange, &cell);
}

bool Unit::canMoveTo(const graph::Center& cell) const {
    return !cell.content && get_canBeMoved() && isInRange(_currentTurnInfo.movementRange, &cell);
}

bool Unit::canAttackCenter(const graph::Center& cell) const {
    return get_canAttack() && cell.content && centerIsOnAttackRange(cell) && isEnemyOf(*cell.content);
}

// A cell with no terrain set differs from both values, so it counts as deployable.
bool Unit::canDeployIn(const graph::Center& cell) const {
    return cell.terrainType != graph::TerrainType::LIMBO && cell.terrainType != graph::TerrainType::SEA;
}

// Set the unit's owner first, since it is handed to the objective here. Null drops the current
// objective.
void Unit::set_iaObjective(std::shared_ptr<IObjective> objective) {
    _iaObjective = std::move(objective);
    if (_iaObjective) _iaObjective->owner = _owner;
}

}  // namespace currentGame
