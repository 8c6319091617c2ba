#pragma once

#include <string>

namespace currentGame {

class FactionMember;

/// Settles a fight between two computer members off screen: both lose units and start organizing anew, and a winning
/// attacker takes the province and its loot. The outcome goes out on the campaign event bus.
void processSimulatedBattle(FactionMember& attacker, FactionMember& defender, const std::string& provinceId);

}  // namespace currentGame
