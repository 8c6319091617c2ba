/*
 * Maps an attack probability to a random draw that succeeds about once in 2, 5 or 20 tries, or
 * never.
 */
#include "currentGame/ai/strategic/InvasionStrategies.h"

#include "platform/core/Random.h"

namespace currentGame {

bool InvasionStrategies::high() {
    return platform::random() < 0.5;
}

bool InvasionStrategies::normal() {
    return platform::random() < 0.2;
}

bool InvasionStrategies::low() {
    return platform::random() < 0.05;
}

// Returns the function without calling it, so the draw happens only when the candidate is asked.
InvasionStrategies::Strategy InvasionStrategies::of(AttackProbability probability) {
    switch (probability) {
        case AttackProbability::HIGH: return high;
        case AttackProbability::NORMAL: return normal;
        case AttackProbability::LOW: return low;
        case AttackProbability::NONE: break;
    }
    return none;
}

}  // namespace currentGame
