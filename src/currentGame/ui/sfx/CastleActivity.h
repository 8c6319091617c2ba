#pragma once

#include "currentGame/ui/sfx/SfxSprite.h"

namespace currentGame {

/// The gauge on a castle that shows, from 0 to 10, how near its owner is to the next attack.
class CastleActivity final : public SfxSprite {
public:
    CastleActivity();

    /// Moves the shown level one step towards the target.
    void adjustActivity(int target);

private:
    void update();

    int _currentActivity = 0;
};

}  // namespace currentGame
