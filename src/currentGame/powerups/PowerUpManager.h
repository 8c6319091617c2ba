#pragma once

#include <array>
#include <memory>
#include <vector>

#include "currentGame/powerups/PowerUp.h"
#include "varesk/statelib/IAlwaysUpdatable.h"

namespace currentGame {

/// Keeps the power-ups in force and drops the expired ones every frame.
class PowerUpManager : public varesk::IAlwaysUpdatable {
public:
    static PowerUpManager& get_instance();

    void add(std::shared_ptr<PowerUp> powerUp);
    void update() override;
    /// The summed strength of the active power-ups of that type.
    double getActiveStrength(PowerUpType type) const;

private:
    std::array<std::vector<std::shared_ptr<PowerUp>>, valueCount<PowerUpType>> _activePowerups;
};

}  // namespace currentGame
