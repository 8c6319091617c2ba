/*
 * Keeps the callbacks, the map and the overlay for the time between `start` and `stop`, and passes
 * each unlock event from the director's own dispatcher to the virtual `onUnlock`.
 */
#include "currentGame/ai/tactic/BaseAIDirector.h"

#include <utility>

namespace currentGame {

void BaseAIDirector::start(ClickCommand clickCommand, std::function<void()> endTurn, LevelMap& levelMap,
                           MapElementsContainer& unitOverlay) {
    _clickCommandFunction = std::move(clickCommand);
    _endTurnFunction = std::move(endTurn);
    _levelMap = &levelMap;
    _unitOverlay = &unitOverlay;
    _unlockListener = _eventDispatcher.addEventListener(EVENT_UNLOCK, [this] { onUnlock(); });
}

void BaseAIDirector::stop() {
    _clickCommandFunction = nullptr;
    _endTurnFunction = nullptr;
    // The overlay pointer outlasts `stop`; `destroy` clears it.
    _levelMap = nullptr;
    _unlockListener = {};
}

void BaseAIDirector::destroy() {
    stop();
    _unitOverlay = nullptr;
}

}  // namespace currentGame
