#pragma once

#include "currentGame/ui/sfx/SfxSprite.h"

namespace currentGame {

/// The banner that announces a turn of the hex battle, and leaves after one playing of "idle".
class TurnMessageSprite final : public SfxSprite {
public:
    explicit TurnMessageSprite(int turn = 0);

private:
    void onShowComplete() override;
};

}  // namespace currentGame
