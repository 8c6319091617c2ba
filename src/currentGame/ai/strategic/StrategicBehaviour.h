#pragma once

#include <optional>
#include <string>

#include "currentGame/ai/strategic/InvasionInferenceEngine.h"

namespace currentGame {

class FactionMember;

/// A computer member's judgement of the enemy provinces along its border.
class StrategicBehaviour {
public:
    explicit StrategicBehaviour(const FactionMember& owner) : _owner(owner) {}

    /// Draws for each candidate in turn; most of the time none is chosen.
    std::optional<std::string> selectProvinceToInvade() const;

    /// Estimates by one simulated duel between freshly drawn lines. The province must have an owner.
    WinProbability getWinProbability(const std::string& provinceId) const;
    /// The province must have an owner.
    ProvinceResourceStatus getProvinceResourceStatus(const std::string& provinceId) const;

private:
    const FactionMember& _owner;
};

}  // namespace currentGame
