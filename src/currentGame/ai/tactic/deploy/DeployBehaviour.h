#pragma once

#include "platform/core/Random.h"

namespace currentGame::tactic {

/// Whether to deploy on a cell, by how much the rules like it. Each question is a new draw.
struct DeployStrategies {
    static bool high() { return true; }
    static bool normal() { return platform::random() < 0.2; }
    static bool low() { return platform::random() < 0.05; }
    static bool none() { return false; }
};

/// The attitude toward one candidate cell: one of the `DeployStrategies`.
class DeployBehaviour {
public:
    using Strategy = bool (*)();

    void setStrategy(Strategy strategy) { _strategy = strategy; }
    bool shouldDeployHere() const { return _strategy(); }

private:
    Strategy _strategy = DeployStrategies::none;
};

}  // namespace currentGame::tactic
