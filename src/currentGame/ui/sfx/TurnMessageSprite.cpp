/*
 * Shows the turn as two digits and hides itself after one run of "idle".
 */
#include "currentGame/ui/sfx/TurnMessageSprite.h"

#include <algorithm>

namespace currentGame {

TurnMessageSprite::TurnMessageSprite(int turn) : SfxSprite("Sprites/UI/TurnMessage") {
    // There are two digit bones: 7 gives "7" and "none", 42 gives "4" and "2", and 120 is shown as
    // 99.
    const std::string digits = std::to_string(std::clamp(turn, 0, 99));
    changeBone("FirstNumber", digits.substr(0, 1));
    changeBone("SecondNumber", digits.size() > 1 ? digits.substr(1) : "none");
}

void TurnMessageSprite::onShowComplete() {
    SfxSprite::onShowComplete();
    whenComplete([this] { hide(); });
}

}  // namespace currentGame
