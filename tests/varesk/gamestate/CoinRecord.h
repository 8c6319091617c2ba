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
    /// A record without its coins is no record; coins of another kind are a damaged one.
    platform::Readability fromObject(const platform::Value& value) override {
        const platform::Value* stored = value.find("coins");
        if (!stored) return platform::Readability::NONE;
        if (!stored->as<int>()) return platform::Readability::PART;
        coins = *stored->as<int>();
        return platform::Readability::WHOLE;
    }
    void reset() override {}
    std::vector<std::string> get_achievements() const override { return {}; }
    std::unique_ptr<IGameState> newInstance() const override { return std::make_unique<CoinRecord>(); }

    int coins = 10;
};

}  // namespace varesk
