#include "currentGame/ai/strategic/InvasionInferenceEngine.h"

namespace currentGame {

AttackProbability InvasionInferenceEngine::processRule(WinProbability win, ProvinceResourceStatus resources) {
    using enum AttackProbability;
    // The columns are the chances of winning, from HIGH to NONE.
    constexpr AttackProbability rules[3][4] = {
        {HIGH, NORMAL, LOW, NONE},  // HAS_NEW_RESOURCES
        {NORMAL, LOW, NONE, NONE},  // NO_NEW_RESOURCES
        {NORMAL, LOW, LOW, NONE},   // PLAYER_CONTROLLED
    };
    return rules[static_cast<int>(resources)][static_cast<int>(win)];
}

}  // namespace currentGame
