#pragma once

#include <string>
#include <utility>

#include "currentGame/ai/strategic/InvasionStrategies.h"

namespace currentGame {

/// A province that might be invaded, with the draw that decides it.
class InvasionBehaviour {
public:
    explicit InvasionBehaviour(std::string provinceId) : _province(std::move(provinceId)) {}

    void setStrategy(InvasionStrategies::Strategy strategy) { _strategy = strategy; }
    bool shouldAttackHere() const { return _strategy(); }
    const std::string& get_province() const { return _province; }

private:
    std::string _province;
    InvasionStrategies::Strategy _strategy = InvasionStrategies::none;
};

}  // namespace currentGame
