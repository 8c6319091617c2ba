// The course of a duel, from the drawing of the lines to the result screen.
#include "currentGame/factions/FactionMember.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/states/campaign/DuelLine.h"
#include "currentGame/states/campaign/StateLevelLose.h"
#include "currentGame/states/campaign/StateLevelWon.h"
#include "currentGame/states/campaign/StateStrategicBattle.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Random.h"

namespace currentGame {

using enum StateStrategicBattle::InternalState;

// Runs the duel as a small state machine. stepFight chooses the next state from the present one,
// and set_subState stores it and carries out its entry actions before it returns. An exchange goes
// from START_TURN through ATTACK and COUNTER_ATTACK to END_TURN and round again, until
// startExchange finds a winner. stepFight never leaves IDLE or the two winning states. The fallen
// gather in _destroyedUnits until finish passes them to the result screen.
void StateStrategicBattle::set_subState(InternalState state) {
    _subState = state;
    switch (state) {
        case INIT:
            shuffleUnits();
            showPreparationControls();
            break;
        case IDLE: break;
        case START: showFightControls(); break;
        case START_TURN:
            _attackingLine->chooseFighter();
            _defendingLine->chooseFighter();
            break;
        case ATTACK: _attackingLine->strike(*_defendingLine, 1 + _attackerBonus, 1 + _defenderBonus); break;
        case COUNTER_ATTACK:
            // Both bonuses bear on the attacker's blows alone.
            _defendingLine->strike(*_attackingLine, 1, 1);
            break;
        case END_TURN:
            clearFallen(*_attackingLine);
            clearFallen(*_defendingLine);
            break;
        case ATTACKER_WON: finish(_attacker); break;
        case DEFENDER_WON: finish(_defender); break;
    }
}

void StateStrategicBattle::stepFight() {
    switch (_subState) {
        case INIT: set_subState(IDLE); break;
        case START:
        case END_TURN: set_subState(START_TURN); break;
        case START_TURN: startExchange(); break;
        case ATTACK:
            if (!_attackingLine->get_fighter()->get_attackEnded()) break;
            // A defender killed by the blow does not strike back: the turn ends without
            // COUNTER_ATTACK.
            set_subState(_defendingLine->get_fighter()->get_isDead() ? END_TURN : COUNTER_ATTACK);
            break;
        case COUNTER_ATTACK:
            if (_defendingLine->get_fighter()->get_attackEnded()) set_subState(END_TURN);
            break;
        case IDLE:
        case ATTACKER_WON:
        case DEFENDER_WON: break;
    }
}

void StateStrategicBattle::startExchange() {
    // A retreat counts only here, between two exchanges, so blows under way are finished first. It
    // goes against the human on either side: if the defender is the computer, the defender wins.
    if (_retreating) return set_subState(_defender.cpuControlled ? DEFENDER_WON : ATTACKER_WON);
    // The defending line is asked first, so with no fighter left on either side the attacker would
    // win.
    if (!_defendingLine->get_fighter()) return set_subState(ATTACKER_WON);
    if (!_attackingLine->get_fighter()) return set_subState(DEFENDER_WON);

    _attackingLine->sendFighterForward();
    _defendingLine->sendFighterForward();
    Unit& defending = *_defendingLine->get_fighter();
    // The exchange spends the chance even if the roll fails; clearFallen renews it after a death
    // on either side. With a probability of 0.25, a draw of 0.1 lets the defender begin.
    // COUNTER_ATTACK then leads straight to END_TURN, so the attacker does not strike in that
    // exchange.
    const bool strikesFirst =
        std::exchange(_canFirstAttack, false) && defending.get_firstAttackProbability() > platform::random();
    if (strikesFirst) UIDirectorManager::get_instance().showFirstAttack(defending);
    set_subState(strikesFirst ? COUNTER_ATTACK : ATTACK);
}

void StateStrategicBattle::clearFallen(DuelLine& line) {
    auto fallen = line.takeFallen();
    if (!fallen) return;
    _destroyedUnits.push_back(std::move(fallen));
    _canFirstAttack = true;
}

void StateStrategicBattle::finish(FactionMember& winner) {
    varesk::MediaPlayer::get_instance().fadeOutAndStop(MUSIC_BATTLE, MUSIC_FADE_SECONDS);
    onHideTooltip();
    _uiView->require("RetreatButton").set_visible(false);
    const DuelResult result{_attacker, _defender, winner, _provinceId};
    if (winner.cpuControlled) {
        openPopup(std::make_shared<StateLevelLose>(result, std::move(_destroyedUnits)));
    } else {
        openPopup(std::make_shared<StateLevelWon>(result, std::move(_destroyedUnits)));
    }
}

}  // namespace currentGame
