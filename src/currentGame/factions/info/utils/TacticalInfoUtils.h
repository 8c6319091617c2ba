#pragma once

#include <map>
#include <string>

#include "currentGame/types/MissionStatus.h"

namespace currentGame {
class FactionMember;
}

/// How the members of a hex battle stand against each other, and what they bring to it.
namespace currentGame::TacticalInfoUtils {

/// The member that rises in the rebels event.
inline constexpr const char* REBELS_ID = "rebels";

/// Battle efficiencies by member id.
using Efficiencies = std::map<std::string, double>;

/// Those of all members in the turn order.
Efficiencies getBattleEfficiencies();
/// The standing that the member has against most of its enemies, once the opening turns are over.
MissionStatus getMissionStatus(const std::string& memberId, const Efficiencies& efficiencies = getBattleEfficiencies());
/// Makes the member's whole army deployable. The rebels are first given one.
void initializeDeployableUnits(FactionMember& member);

}  // namespace currentGame::TacticalInfoUtils
