#pragma once

#include "varesk/states/base/StateSymbolUI.h"

namespace currentGame {

/// The consent page. The player either agrees that the game sends data to the outside addresses of its settings, or
/// goes on with nothing sent; either answer is kept, and the start goes on.
class StateCheckGDPR : public varesk::StateSymbolUI {
public:
    StateCheckGDPR();

    void init(const platform::SpritePtr& container) override;

private:
    void onAccepted();
    void onDeclined();
    void goOn();
};

}  // namespace currentGame
