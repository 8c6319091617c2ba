#pragma once

#include "varesk/gamestate/GameStateManager.h"

namespace varesk {

/// The smallest record that can be saved.
struct CoinRecord : IGameState {
    /// Hands a fresh record to the manager, as a start of the game does.
    static CoinRecord& start() {
        GameStateManager::get_instance().init(std::make_unique<CoinRecord>());
        return GameStateManager::get_instance().get_gameState<CoinRecord>();
    }

    platform::Value toObject() const override { return platform::Value::Object{{"coins", coins}}; }
    void fromObject(const platform::Value& value) override { coins = *value.find("coins")->as<int>(); }
    void reset() override {}
    std::vector<std::string> get_achievements() const override { return {}; }
    std::unique_ptr<IGameState> newInstance() const override { return std::make_unique<CoinRecord>(); }

    int coins = 10;
};

}  // namespace varesk
