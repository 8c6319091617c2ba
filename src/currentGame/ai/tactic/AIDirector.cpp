/*
 * Plays a computer member's turn in battle by clicking cells through the click command.
 * startTurn() deploys units if it can, and then the units act one after another. A deployment, a
 * move or an attack takes time, so _state records what is under way and onUnlock() goes on from
 * there. A command may also end the battle and stop this director, so the code checks for that or
 * touches nothing afterwards.
 */
#include "currentGame/ai/tactic/AIDirector.h"

#include <utility>

#include "currentGame/ai/tactic/TacticBehaviour.h"
#include "currentGame/ai/tactic/UnitBehaviour.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/map/MapElementsContainer.h"
#include "currentGame/map/PanController.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"

namespace currentGame::tactic {

AIDirector::AIDirector(FactionMember& owner) : BaseAIDirector(owner) {}

AIDirector::~AIDirector() = default;

void AIDirector::start(ClickCommand clickCommand, std::function<void()> endTurn, LevelMap& levelMap,
                       MapElementsContainer& unitOverlay) {
    BaseAIDirector::start(std::move(clickCommand), std::move(endTurn), levelMap, unitOverlay);
    _tacticBehaviour = std::make_unique<TacticBehaviour>(_owner, levelMap);
}

void AIDirector::stop() {
    BaseAIDirector::stop();
    // Besides dropping the pending calls, this expires the token by which click() notices that the
    // director was stopped.
    _scope.clear();
    _state = InternalState::STATE_IDLE;
    _tacticBehaviour.reset();
    _unitBehaviours.clear();
    _currentBehaviour.reset();
}

void AIDirector::startTurn() {
    // There is no behaviour before start() or after stop(), and then a turn does nothing.
    if (!_tacticBehaviour) return;
    if (_tacticBehaviour->canDeployUnits()) {
        deploy();
    } else {
        postStartTurn();
    }
}

void AIDirector::deploy() {
    _state = InternalState::STATE_DEPLOYING;
    for (const auto& unit : _tacticBehaviour->deployUnits()) {
        // The unit and its point are captured by copy, because the list from deployUnits() is gone
        // when the call runs.
        platform::delayedCall(_scope, 0, [this, unit, point = unit->get_positionNode()->point] {
            PanController::get_instance().goTo(point);
            _unitOverlay->addChild(unit);
            _unitOverlay->depthSort();
        });
    }
    // Queued after the units, so that the turn goes on from STATE_DEPLOYING once they have been
    // placed.
    platform::delayedCall(_scope, 0, [this] { get_eventDispatcher().dispatchEvent(platform::Event(EVENT_UNLOCK)); });
}

void AIDirector::postStartTurn() {
    const MissionStatus status = TacticalInfoUtils::getMissionStatus(_owner.id);
    platform::trace("{} - {}", _owner.id, toString(status));
    // Rebuilt each turn, since the units and the mission status may have changed.
    _unitBehaviours.clear();
    for (const auto& unit : _owner.tacticalInfo->get_units())
        _unitBehaviours.push_back(std::make_unique<UnitBehaviour>(unit, *_levelMap, status));
    selectNextUnit();
}

void AIDirector::selectNextUnit() {
    _state = InternalState::STATE_IDLE;
    // Units are taken from the back, so the last one in the list acts first. The loop goes on past
    // units that cannot be selected or have nothing to do.
    while (!_unitBehaviours.empty()) {
        std::unique_ptr<UnitBehaviour> behaviour = std::move(_unitBehaviours.back());
        _unitBehaviours.pop_back();
        if (behaviour->get_unit().get_canBeSelected() && processBehaviour(std::move(behaviour))) return;
    }
    _currentBehaviour.reset();
    // A copy, since the end of the turn may be the end of the battle and of this director.
    const auto endTurn = _endTurnFunction;
    endTurn();
}

// True means that the caller must stop: either an action is under way and onUnlock() will
// continue, or the director was stopped. False means that the unit had nothing to do.
bool AIDirector::processBehaviour(std::unique_ptr<UnitBehaviour> behaviour) {
    _currentBehaviour = std::move(behaviour);
    Unit& unit = _currentBehaviour->get_unit();
    graph::Center& origin = *unit.get_positionNode();
    platform::trace("processUnit {}", unit.id);
    // This click selects the unit. If it stopped the director, nothing of it may be used any more.
    if (!click(origin)) return true;
    PanController::get_instance().goTo(origin.point);

    _currentBehaviour->recalculateObjective();
    graph::Center& destination = _currentBehaviour->chooseMovementPosition();
    // Staying in place needs no move to wait for, so the attack is tried at once. Otherwise
    // onUnlock() tries it after the move.
    if (&destination == &origin) {
        unit.startAttack(_levelMap->getAttackRange(unit));
        return attack();
    }
    // Set before the click, so that an unlock arriving during the command already finds the right
    // state.
    _state = InternalState::STATE_MOVING;
    click(destination);
    return true;
}

bool AIDirector::attack() {
    const Unit* target = _currentBehaviour->get_unit().get_canAttack() ? _currentBehaviour->chooseTarget() : nullptr;
    if (!target) return false;
    _state = InternalState::STATE_ATTACKING;
    click(*target->get_positionNode());
    return true;
}

bool AIDirector::click(graph::Center& cell) {
    // The token and the copy of the command are locals, because the command may stop the director
    // while it runs. Nothing of this object is read after the call.
    const auto running = _scope.get_token();
    const ClickCommand command = _clickCommandFunction;
    command(cell);
    return !running.expired();
}

void AIDirector::onUnlock() {
    platform::trace("onUnlock {}", toString(_state));
    switch (_state) {
        case InternalState::STATE_IDLE: break;
        case InternalState::STATE_DEPLOYING: postStartTurn(); break;
        case InternalState::STATE_MOVING:
            // A unit that finds no target after its move is done, and the next one takes over.
            if (!attack()) selectNextUnit();
            break;
        case InternalState::STATE_ATTACKING: selectNextUnit(); break;
    }
}

}  // namespace currentGame::tactic
