#pragma once

#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_CoinsController.h"

namespace currentGame {

/// The diamond counter. Its button offers diamonds for a video, at most once in ten minutes.
class StateStrategicMap_PremiumCoinsController final : public StateStrategicMap_CoinsController {
public:
    explicit StateStrategicMap_PremiumCoinsController(StateStrategicMap& map);

private:
    std::string get_coins() const override;
    void onBuyCoins() override;
};

}  // namespace currentGame
