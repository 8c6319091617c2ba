#pragma once

#include "platform/display/Sprite.h"

namespace currentGame {

/// The banner that springs up on a darkened stage before a defence. It takes every tap.
class UnderAttackWarning : public platform::Sprite {
public:
    UnderAttackWarning();
};

}  // namespace currentGame
