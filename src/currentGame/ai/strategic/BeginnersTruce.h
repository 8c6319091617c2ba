#pragma once

namespace currentGame {

class StrategicInfo;

/// Whether the computer members of the current realm may launch attacks. In the first realm they leave a beginner
/// alone until the player has a foothold, whose size depends on the difficulty.
bool computerMayAttack(const StrategicInfo& player);

}  // namespace currentGame
