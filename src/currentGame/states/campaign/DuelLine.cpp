/*
 * Keeps one side's units as a queue plus one fighter. drawUnits fills the queue and puts it on the
 * field, chooseFighter moves the front unit out of it, sendFighterForward and strike act on that
 * unit, and takeFallen hands it out once it is dead, which makes room for the next choice. A unit
 * is held by the queue or by the fighter slot, not both, and its hover listeners sit in a map
 * under its address until the line gives it up.
 */
#include "currentGame/states/campaign/DuelLine.h"

#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/core/Tween.h"
#include "platform/display/MouseEvent.h"

namespace currentGame {
namespace {

using platform::MouseEvent;

constexpr double MIDDLE_X = DEF::SCREEN_WIDTH / 2.0;
constexpr double MARGIN_X = 50;
constexpr double FRONT_Y = 260;
constexpr double SPACING_Y = 60;
constexpr double FIGHTER_FROM_MIDDLE = 50;
constexpr double FIGHTER_Y = DEF::SCREEN_HEIGHT / 2.0 + 50;
constexpr double ADVANCE_SECONDS = 0.7;
// Figures are taller than the spacing of a line: they wait small and without a health panel, and grow to fight.
constexpr double WAITING_SCALE = 0.82;
constexpr double FIGHTER_SCALE = 1.2;

}  // namespace

DuelLine::DuelLine(const FactionMember& member, Side side, std::shared_ptr<platform::Sprite> field, Hover hover)
    : _member(member), _side(side), _field(std::move(field)), _hover(std::move(hover)) {}

void DuelLine::drawUnits() {
    destroy();
    const DifficultyMode difficulty = GameState::current().get_settings().difficulty;
    for (const std::string& unitId :
         StrategicInfoUtils::getRandomOrderedUnits(StrategicInfoUtils::LINE_LENGTH, _member, difficulty)) {
        const auto& unit = _waiting.emplace_back(UnitFactory::get_instance().createUnitById(unitId));
        unit->skin(_member.color, "", _side == Side::RIGHT);
        unit->set_owner(_member.id);
    }
    initUnits();
}

void DuelLine::initUnits() {
    double y = FRONT_Y;
    for (const auto& unit : _waiting) {
        // The column stands MARGIN_X from its own screen edge: the left line at x = 50, the right
        // one at SCREEN_WIDTH - 50, with y running 260, 320, 380 from the front unit on.
        unit->set_position(fromMiddle(MIDDLE_X - MARGIN_X), y);
        y += SPACING_Y;
        unit->set_scale(WAITING_SCALE);
        unit->showHealthPanel(false);
        _field->addChild(unit);
        platform::Scope& listeners = _hoverListeners[unit.get()];
        // The handler keeps a plain reference to the unit, so its entry must go before the unit
        // does: takeFallen and destroy both drop the listeners first.
        listeners += unit->addEventListener<MouseEvent>(
            MouseEvent::ROLL_OVER, [this, &shown = *unit](const MouseEvent& event) { _hover.over(shown, event); });
        listeners += unit->addEventListener(MouseEvent::ROLL_OUT, _hover.out);
    }
}

void DuelLine::chooseFighter() {
    if (_fighter || _waiting.empty()) return;
    _fighter = std::move(_waiting.front());
    _waiting.pop_front();
}

void DuelLine::sendFighterForward() {
    // Needs a chosen fighter, as strike does on both lines: neither method checks for null.
    _fighter->showHealthPanel(true);
    platform::tween(_fighter, ADVANCE_SECONDS).x(fromMiddle(FIGHTER_FROM_MIDDLE)).y(FIGHTER_Y).scale(FIGHTER_SCALE);
}

void DuelLine::strike(DuelLine& enemy, double attackMultiplier, double defenseMultiplier) {
    _field->addChild(_fighter);  // On top, so that the blow passes in front of its target.
    _fighter->strategicAttack(*enemy._fighter, attackMultiplier, defenseMultiplier);
}

std::shared_ptr<Unit> DuelLine::takeFallen() {
    if (!_fighter || !_fighter->get_isDead()) return nullptr;
    _hoverListeners.erase(_fighter.get());
    _hover.out();  // A unit that dies under the pointer would never report that the pointer has left.
    return std::exchange(_fighter, nullptr);
}

void DuelLine::destroy() {
    _hoverListeners.clear();
    // The fighter rejoins the queue so that one loop releases all units, and the queue is emptied
    // before the loop starts.
    if (_fighter) _waiting.push_back(std::exchange(_fighter, nullptr));
    for (const auto& unit : std::exchange(_waiting, {})) {
        unit->destroy();
        unit->removeFromParent();
    }
}

double DuelLine::fromMiddle(double distance) const {
    return _side == Side::LEFT ? MIDDLE_X - distance : MIDDLE_X + distance;
}

}  // namespace currentGame
