#pragma once

#include <string>

#include "varesk/statelib/State.h"

namespace currentGame {

/// The last start-up screen. It loads, behind the loading picture, all that later screens take by name, and then
/// starts a first game or continues the saved one. If anything fails to load, the game stays on the loading picture.
class StateInitAssets : public varesk::State {
public:
    void init(const std::shared_ptr<platform::Sprite>& container) override;
    int update() override;

private:
    void startNewGame();
    void continueGame();
    void enterRealm(const std::string& scenarioId, bool showSelectDifficulty);

    bool _inited = false;
};

}  // namespace currentGame
