#pragma once

#include "varesk/states/base/StateSymbolUI.h"

namespace currentGame {

/// The consent page. Its one button opts in and goes on with the start.
class StateCheckGDPR : public varesk::StateSymbolUI {
public:
    StateCheckGDPR();

    void init(const platform::SpritePtr& container) override;

private:
    void onAccepted();
};

}  // namespace currentGame
