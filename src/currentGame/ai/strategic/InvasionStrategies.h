#pragma once

#include "currentGame/ai/strategic/InvasionInferenceEngine.h"

namespace currentGame {

/// The draws that decide an attack, from the keenest to the one that never attacks.
class InvasionStrategies {
public:
    using Strategy = bool (*)();

    static bool high();
    static bool normal();
    static bool low();
    static bool none() { return false; }

    static Strategy of(AttackProbability probability);
};

}  // namespace currentGame
