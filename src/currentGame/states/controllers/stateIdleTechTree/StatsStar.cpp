/*
 * Paints a unit's combat values as a filled shape that glides from one unit's figures to the next.
 * setupNewStats turns the values into shares of the maxima in UnitsConfig and starts a tween over
 * _currentStats, and each update of the tween has paintStatsStar redraw the shape from that array.
 * The array starts at zeros, so the first unit's shape grows out of the core.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StatsStar.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/core/Tween.h"
#include "platform/display/Sprite.h"
#include "varesk/util/NumberUtil.h"
#include "varesk/utils/Vector2D.h"

namespace currentGame {

namespace {

constexpr double RADIUS = 50;
/// The share of the radius at which a value of 0 lies.
constexpr double CORE = 0.1;
constexpr double MOVE_SECONDS = 1;
constexpr std::uint32_t FILL_COLOR = 0x3F8FE0;
constexpr std::uint32_t OUTLINE_COLOR = 0x1C3F8C;
constexpr std::uint32_t SPOKE_COLOR = 0x4A2A18;

// A maximum of 0 or less gives 0 rather than a division by zero.
double shareOf(double value, double maximum) {
    return maximum > 0 ? value / maximum : 0;
}

varesk::Vector2D pointOnAxis(std::size_t axis, double radius) {
    return varesk::Vector2D{0, -radius}.rotateDegreesEquals(varesk::NumberUtil::TWO_PI / 6 * static_cast<double>(axis));
}

}  // namespace

StatsStar::StatsStar(platform::Sprite& holder) : _statsStar(holder.addNew<platform::Shape>()) {}

void StatsStar::setupNewStats(const Unit& unit) {
    // The place in this list is the axis number and the index into _currentStats, so a new order
    // would move values to other axes.
    const std::array goals{
        shareOf(unit.getAttackForArmorType(TargetType::SOFT), UnitsConfig::MAX_SOFT_ATTACK()),
        shareOf(unit.getAttackForArmorType(TargetType::MAGIC), UnitsConfig::MAX_MAGIC_ATTACK()),
        shareOf(unit.get_firstAttackProbability(), UnitsConfig::MAX_FIRST_ATTACK()),
        shareOf(unit.get_defense(), UnitsConfig::MAX_DEFENSE()),
        shareOf(unit.get_criticalRatio(), UnitsConfig::MAX_CRITICAL()),
        shareOf(unit.getAttackForArmorType(TargetType::HARD), UnitsConfig::MAX_HARD_ATTACK()),
    };
    auto move = platform::tween(_scope, MOVE_SECONDS);
    for (std::size_t axis = 0; axis < goals.size(); ++axis) move.value(_currentStats[axis], goals[axis]);
    // The callback keeps `this`, so the object must stay at its address while the tween runs.
    move.onUpdate([this] { paintStatsStar(); });
}

void StatsStar::paintStatsStar() {
    platform::Graphics& graphics = _statsStar->get_graphics();
    graphics.clear();
    graphics.lineStyle(2, OUTLINE_COLOR);
    graphics.beginFill(FILL_COLOR, 0.75);
    for (std::size_t axis = 0; axis < _currentStats.size(); ++axis) {
        // The core keeps small values off the centre: 0 lies at radius 5, 0.5 at 27.5 and 1 at 50.
        const auto [x, y] = pointOnAxis(axis, RADIUS * (_currentStats[axis] * (1 - CORE) + CORE));
        if (axis == 0) {
            graphics.moveTo(x, y);
        } else {
            graphics.lineTo(x, y);
        }
    }
    graphics.endFill();

    // Drawn after the fill so that the spokes lie over it, at full length whatever the values are.
    graphics.lineStyle(0.5, SPOKE_COLOR, 0.6);
    for (std::size_t axis = 0; axis < _currentStats.size(); ++axis) {
        const auto [x, y] = pointOnAxis(axis, RADIUS);
        graphics.moveTo(0, 0);
        graphics.lineTo(x, y);
    }
}

}  // namespace currentGame
