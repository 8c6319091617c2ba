/*
 * Maps a pair of enum values to a strategy or a likelihood, with no state and no random draw, so
 * equal arguments give equal answers. Deployment and events use two-dimensional tables, while
 * movement, attack and objectives need just a condition. An empty optional means that the role has
 * no rule here, and the caller has to supply the fallback, as `UnitBehaviour` does.
 */
#include "currentGame/ai/tactic/InferenceEngines.h"

namespace currentGame::tactic {

DeployProbability DeployInferenceEngine::processRule(DeployZoneType zone, DeployZoneOccupationStatus occupation) {
    using enum DeployProbability;
    // The columns are CITY, CITY_BORDER and BORDER.
    constexpr DeployProbability RULES[][valueCount<DeployZoneType>] = {
        {HIGH, HIGH, NORMAL},  // EMPTY
        {HIGH, NORMAL, LOW},   // UNCROWDED
        {NORMAL, LOW, LOW},    // CROWDED
        {NONE, NONE, NONE},    // FULL
    };
    // The occupation picks the row and the zone the column, so both enums must keep the order of
    // the table. A BORDER cell that is CROWDED reads row 2, column 2, and gives LOW.
    return RULES[indexOf(occupation)][indexOf(zone)];
}

UnitMovementStrategy MovementInferenceEngine::processRule(UnitCategory, UnitHealthStatus health) {
    return health == UnitHealthStatus::DYING ? UnitMovementStrategy::RETREAT : UnitMovementStrategy::CAPTURE;
}

std::optional<UnitAttackStrategy> AttackInferenceEngine::processRule(UnitRole role, UnitHealthStatus health) {
    // Infantry gets a value at any health, which is why `UnitBehaviour` can ask again as INFANTRY
    // after an empty answer.
    if (role != UnitRole::INFANTRY) return std::nullopt;
    return health == UnitHealthStatus::DYING ? UnitAttackStrategy::SAFE : UnitAttackStrategy::NORMAL;
}

std::optional<ObjectiveActionStrategy> ObjectivesInferenceEngine::processRule(UnitRole role, MissionStatus) {
    if (role != UnitRole::INFANTRY) return std::nullopt;
    return ObjectiveActionStrategy::CAPTURE_NEAREST;
}

AITacticEventStrategy AITacticEventInferenceEngine::processRule(PlayerMissionStance stance, MissionStatus status) {
    using enum AITacticEventStrategy;
    // The columns are STARTING, LOSING, DRAW and WINNING.
    constexpr AITacticEventStrategy RULES[][valueCount<MissionStatus>] = {
        {NONE, NONE, NONE, NONE},                                      // EVENT_OCCURED
        {CHANCE_NEIGHBOUR_ATTACK, CHANCE_REINFORCEMENTS, NONE, NONE},  // ATTACKING
        {CHANCE_NEIGHBOUR_ATTACK, CHANCE_REINFORCEMENTS, NONE, NONE},  // DEFENDING
    };
    // The EVENT_OCCURED row is NONE throughout, which silences a side that has used up its events.
    return RULES[indexOf(stance)][indexOf(status)];
}

PlayerTacticEventStrategy PlayerTacticEventInferenceEngine::processRule(PlayerMissionStance stance,
                                                                        MissionStatus status) {
    using enum PlayerTacticEventStrategy;
    // The columns are STARTING, LOSING, DRAW and WINNING.
    constexpr PlayerTacticEventStrategy RULES[][valueCount<MissionStatus>] = {
        {NONE, NONE, NONE, NONE},                                                         // EVENT_OCCURED
        {CHANCE_NEIGHBOUR_ATTACK, CHANCE_REINFORCEMENTS, NONE, CHANCE_NEIGHBOUR_ATTACK},  // ATTACKING
        {CHANCE_NEIGHBOUR_ATTACK, CHANCE_REBELS_OR_REINFORCEMENTS, NONE, NONE},           // DEFENDING
    };
    return RULES[indexOf(stance)][indexOf(status)];
}

}  // namespace currentGame::tactic
