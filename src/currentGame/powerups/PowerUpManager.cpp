/*
 * Keeps added power-ups in one list per type, so that a strength query reads a single list.
 */
#include "currentGame/powerups/PowerUpManager.h"

#include "platform/core/Singleton.h"

namespace currentGame {

PowerUpManager& PowerUpManager::get_instance() {
    return platform::singleton<PowerUpManager>();
}

void PowerUpManager::add(std::shared_ptr<PowerUp> powerUp) {
    auto& list = _activePowerups[indexOf(powerUp->get_type())];
    list.push_back(std::move(powerUp));
}

void PowerUpManager::update() {
    for (auto& list : _activePowerups) {
        // A destroyed power-up has lost its timer, so consume can't revive it for others who still
        // share it.
        std::erase_if(list, [](const std::shared_ptr<PowerUp>& powerUp) {
            if (powerUp->isActive()) return false;
            powerUp->destroy();
            return true;
        });
    }
}

double PowerUpManager::getActiveStrength(PowerUpType type) const {
    double strength = 0;
    for (const auto& powerUp : _activePowerups[indexOf(type)]) {
        // Checked again because one may have expired since the last update.
        if (powerUp->isActive()) strength += powerUp->get_strength();
    }
    return strength;
}

}  // namespace currentGame
