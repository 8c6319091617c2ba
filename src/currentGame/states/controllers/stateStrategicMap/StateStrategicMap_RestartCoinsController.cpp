/*
 * Shows the restart coins of the current game state as a whole number, and passes a press on the
 * counter's button to the map's power-restart handler.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_RestartCoinsController.h"

#include <cstdint>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

namespace currentGame {

StateStrategicMap_RestartCoinsController::StateStrategicMap_RestartCoinsController(StateStrategicMap& map)
    : StateStrategicMap_CoinsController(map, "RestartCoinsContainerMc", "restartCoins", platform::Stage::WIDTH) {
    // A virtual call made while the base is being constructed would not reach this class's
    // get_coins.
    updateCoins();
}

std::string StateStrategicMap_RestartCoinsController::get_coins() const {
    return std::to_string(platform::toInt<std::int64_t>(GameState::current().restartCoins));
}

void StateStrategicMap_RestartCoinsController::onBuyCoins() {
    _state.onPowerRestartButton();
}

}  // namespace currentGame
