/*
 * Decides by chance whether a side in a battle gets a special event, and which one.
 * `chooseTacticEvent` draws first, then looks up the mission status and asks the rule table for
 * computer or human players. The stance links the calls: it changes once enough events have been
 * launched, and the tables then answer NONE.
 */
#include "currentGame/ai/tactic/events/TacticEventsBehaviour.h"

#include "currentGame/ai/tactic/InferenceEngines.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Random.h"

namespace currentGame::tactic {

namespace {

TacticEventType eventFor(AITacticEventStrategy strategy) {
    switch (strategy) {
        case AITacticEventStrategy::NONE: break;
        case AITacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK: return TacticEventType::NEIGHBOUR_ATTACK;
        case AITacticEventStrategy::CHANCE_REINFORCEMENTS: return TacticEventType::REINFORCEMENTS;
    }
    return TacticEventType::NONE;
}

TacticEventType eventFor(PlayerTacticEventStrategy strategy) {
    switch (strategy) {
        case PlayerTacticEventStrategy::NONE: break;
        case PlayerTacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK: return TacticEventType::NEIGHBOUR_ATTACK;
        case PlayerTacticEventStrategy::CHANCE_REINFORCEMENTS: return TacticEventType::REINFORCEMENTS;
        case PlayerTacticEventStrategy::CHANCE_REBELS_OR_REINFORCEMENTS:
            // The only strategy with a second draw: it splits evenly between the two events.
            return platform::random() > 0.5 ? TacticEventType::REINFORCEMENTS : TacticEventType::REBELS;
    }
    return TacticEventType::NONE;
}

}  // namespace

TacticEventsBehaviour::TacticEventsBehaviour(const FactionMember& player, const std::string& provinceId)
    : _player(player), _isAttacking(ProvincesManager::get_instance().getOwner(provinceId) != &player) {}

PlayerMissionStance TacticEventsBehaviour::get_stance() const {
    // The limit comes before attacking or defending, so it overrides both.
    if (_eventsLaunched >= MAX_EVENTS_PER_PLAYER) return PlayerMissionStance::EVENT_OCCURED;
    return _isAttacking ? PlayerMissionStance::ATTACKING : PlayerMissionStance::DEFENDING;
}

TacticEventType TacticEventsBehaviour::chooseTacticEvent() {
    if (platform::random() > EVENT_CHANCE) return TacticEventType::NONE;

    const MissionStatus status = TacticalInfoUtils::getMissionStatus(_player.id);
    // The tables differ: for an attacker who is WINNING, a human gets NEIGHBOUR_ATTACK and a
    // computer player NONE.
    const TacticEventType event = _player.cpuControlled
                                      ? eventFor(AITacticEventInferenceEngine::processRule(get_stance(), status))
                                      : eventFor(PlayerTacticEventInferenceEngine::processRule(get_stance(), status));
    // A NONE uses up nothing, so a later call can still bring an event.
    if (event != TacticEventType::NONE) ++_eventsLaunched;
    return event;
}

}  // namespace currentGame::tactic
