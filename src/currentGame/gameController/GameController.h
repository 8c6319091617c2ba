#pragma once

#include "platform/core/Singleton.h"

namespace currentGame {

/// The game-wide pause flag, under which no member's economy or AI advances. It is a flag and not a count: the first
/// pop-up to close clears it.
class GameController {
public:
    static GameController& get_instance() { return platform::singleton<GameController>(); }

    bool get_paused() const { return _paused; }
    bool set_paused(bool value) { return _paused = value; }

private:
    bool _paused = false;
};

}  // namespace currentGame
