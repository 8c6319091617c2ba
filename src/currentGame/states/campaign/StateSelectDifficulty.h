#pragma once

#include "currentGame/settings/DifficultyMode.h"
#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

/// The window that starts a new game: choosing a difficulty wipes the campaign and begins in the first realm. On the
/// first play it also starts the tutorial.
class StateSelectDifficulty : public varesk::StateLayoutUI {
public:
    StateSelectDifficulty();

    void init(const platform::SpritePtr& container) override;

private:
    void onChoose(DifficultyMode difficulty);
};

}  // namespace currentGame
