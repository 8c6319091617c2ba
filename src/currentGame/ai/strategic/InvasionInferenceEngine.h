#pragma once

namespace currentGame {

/// What a province would bring its invader.
enum class ProvinceResourceStatus { HAS_NEW_RESOURCES, NO_NEW_RESOURCES, PLAYER_CONTROLLED };
enum class WinProbability { HIGH, MEDIUM, LOW, NONE };
enum class AttackProbability { HIGH, NORMAL, LOW, NONE };

/// The rule table that weighs the chance of winning a province against what it would bring.
class InvasionInferenceEngine {
public:
    static AttackProbability processRule(WinProbability win, ProvinceResourceStatus resources);
};

}  // namespace currentGame
