/*
 * Builds an attack from a unit's table row, then plays its sound under an id put together from the
 * attack type and a number.
 */
#include "currentGame/mapElements/units/unit/Attack.h"

#include "currentGame/config/Cells.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

// The three values must stand in the order of TargetType's values, because getValueAgainst picks
// one by the armour's index.
Attack::Attack(const Unit& unit, const varesk::CSVRow& row)
    : _values{cells::wholeNumber(row.get("ATK_SOFT")), cells::wholeNumber(row.get("ATK_HARD")),
              cells::wholeNumber(row.get("ATK_MAGIC"))},
      _minRange(cells::wholeNumber(row.get("MIN_ATK_RNG"))),
      _maxRange(cells::wholeNumber(row.get("MAX_ATK_RNG"))),
      _firstAttackProbability(IdleUtils::parseFloatValue(row.get("FIRST_ATTACK"))),
      _criticalRatio(IdleUtils::parseFloatValue(row.get("CRITICAL"))),
      _attackType(cells::tag<AttackType>(row, "ATK_TYPE")),
      _heuristic(unit),
      _rangeHeuristic(&unit) {}

void Attack::playSound() const {
    constexpr int SWORD_SOUNDS = 3;
    // Sword is the one type with several recordings: variant 2 gives "SND_ATK_SWORD2", while arrow
    // gives "SND_ATK_ARROW1".
    const int variant = _attackType == AttackType::SWORD ? varesk::RandomHelper::_int(1, SWORD_SOUNDS) : 1;
    varesk::MediaPlayer::get_instance().play("SND_ATK_" + toString(_attackType) + std::to_string(variant));
}

}  // namespace currentGame
