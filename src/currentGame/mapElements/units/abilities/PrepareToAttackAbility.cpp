/*
 * Marks the attack as spent as soon as the unit has moved, and shows the unready pose.
 */
#include "currentGame/mapElements/units/abilities/PrepareToAttackAbility.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame {
namespace {

constexpr const char* UNREADY = "inactive_unready";

}  // namespace

void PrepareToAttackAbility::unitHasMoved() {
    _unit.get_currentTurnInfo().hasAttacked = true;
    _unit.playMovement(UNREADY);
}

// `Unit::endTurn` has just played "inactive", so the pose must be set again.
void PrepareToAttackAbility::unitHasEndedTurn() {
    if (_unit.get_currentTurnInfo().hasMoved) _unit.playMovement(UNREADY);
}

}  // namespace currentGame
