#pragma once

#include <optional>

#include "currentGame/types/AITacticEventStrategy.h"
#include "currentGame/types/DeployProbability.h"
#include "currentGame/types/DeployZoneOccupationStatus.h"
#include "currentGame/types/DeployZoneType.h"
#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/ObjectiveActionStrategy.h"
#include "currentGame/types/PlayerMissionStance.h"
#include "currentGame/types/PlayerTacticEventStrategy.h"
#include "currentGame/types/UnitAttackStrategy.h"
#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitHealthStatus.h"
#include "currentGame/types/UnitMovementStrategy.h"
#include "currentGame/types/UnitRole.h"

// The rule tables of the tactic AI: pure look-ups from a situation to the way of dealing with it.

namespace currentGame::tactic {

struct DeployInferenceEngine {
    static DeployProbability processRule(DeployZoneType zone, DeployZoneOccupationStatus occupation);
};

struct MovementInferenceEngine {
    static UnitMovementStrategy processRule(UnitCategory category, UnitHealthStatus health);
};

/// Only infantry has rules of its own, here and for objectives.
struct AttackInferenceEngine {
    static std::optional<UnitAttackStrategy> processRule(UnitRole role, UnitHealthStatus health);
};

struct ObjectivesInferenceEngine {
    static std::optional<ObjectiveActionStrategy> processRule(UnitRole role, MissionStatus status);
};

struct AITacticEventInferenceEngine {
    static AITacticEventStrategy processRule(PlayerMissionStance stance, MissionStatus status);
};

struct PlayerTacticEventInferenceEngine {
    static PlayerTacticEventStrategy processRule(PlayerMissionStance stance, MissionStatus status);
};

}  // namespace currentGame::tactic
