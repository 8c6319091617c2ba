/*
 * Builds a unit from its table row and holds the changes to health and picture that duels and hex
 * battles share. Health is written only by `heal` and `loseHealth`, which keep it between 0 and
 * `MAX_HEALTH` and then pass it to the panel. Reaching 0 starts the fall, and the animation calls
 * `destroy` once the fall completes.
 */
#include "currentGame/mapElements/units/Unit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "currentGame/config/Cells.h"
#include "platform/core/Numbers.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

Unit::Unit(const varesk::CSVRow& row)
    : id(row.get("ID")),
      unitName(row.get("NAME")),
      achievementId(row.get("ACHIEVEMENT_ID")),
      _unitType(cells::tag<UnitType>(row, "UNIT_TYPE")),
      _unitCategory(cells::tag<UnitCategory>(row, "CATEGORY")),
      _unitRole(cells::tag<UnitRole>(row, "ROLE")),
      _movement(*this, row),
      _attack(*this, row),
      _defense(*this, row),
      _specialAbilities(*this, row),
      _animation(*this, row) {
    objectiveName = id + "-" + std::to_string(varesk::RandomHelper::_int(1, 1000));
    depthPriority = 1;
}

void Unit::skin(const std::string& color, const std::string&, bool faceLeft) {
    _armature = _animation.skin(color, faceLeft);
}

void Unit::destroy() {
    _animation.destroy();
    _armature.reset();
    set_positionNode(nullptr);
    _currentTurnInfo.reset();
    _iaObjective.reset();
}

void Unit::heal(double amount) {
    _health = std::min(_health + amount, MAX_HEALTH);
    _animation.showHealth(_health);
}

// Both healths are rounded up first, as on the panel: 7.5 less 2 gives 6 - 8 = -2. Call it before
// `loseHealth`, because it reads the health from before the blow.
int Unit::shownLoss(double amount) const {
    return platform::toInt(std::ceil(_health - amount) - std::ceil(_health));
}

void Unit::loseHealth(double amount) {
    _health = std::max(_health - amount, 0.0);
    _animation.showHealth(_health);
    if (get_isDead()) _animation.die();
}

void Unit::swing(std::function<void()> onComplete) {
    _attack.playSound();
    _animation.attack(std::move(onComplete));
}

}  // namespace currentGame
