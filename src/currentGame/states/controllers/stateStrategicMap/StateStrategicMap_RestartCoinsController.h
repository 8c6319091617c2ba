#pragma once

#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_CoinsController.h"

namespace currentGame {

/// The restart-coin counter. Its button opens the prestige pop-up.
class StateStrategicMap_RestartCoinsController final : public StateStrategicMap_CoinsController {
public:
    explicit StateStrategicMap_RestartCoinsController(StateStrategicMap& map);

private:
    std::string get_coins() const override;
    void onBuyCoins() override;
};

}  // namespace currentGame
