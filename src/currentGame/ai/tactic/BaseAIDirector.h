#pragma once

#include <functional>

#include "platform/core/EventDispatcher.h"

namespace graph {
struct Center;
}

namespace currentGame {

class FactionMember;
class LevelMap;
class MapElementsContainer;

/// The base of the directors that play a member's turns in a hex battle, and itself one that does nothing. A director
/// acts through the same clicks as a human, and waits for `EVENT_UNLOCK` on its dispatcher after each action.
class BaseAIDirector {
public:
    using ClickCommand = std::function<void(graph::Center&)>;

    static constexpr std::string_view EVENT_UNLOCK = "BaseAIDirector::EVENT_UNLOCK";

    explicit BaseAIDirector(FactionMember& owner) : _owner(owner) {}
    BaseAIDirector(BaseAIDirector&&) = delete;
    virtual ~BaseAIDirector() = default;

    /// The map and the overlay must outlive the director's `stop()`.
    virtual void start(ClickCommand clickCommand, std::function<void()> endTurn, LevelMap& levelMap,
                       MapElementsContainer& unitOverlay);
    virtual void startTurn() {}
    virtual void stop();
    virtual void destroy();

    platform::EventDispatcher& get_eventDispatcher() { return _eventDispatcher; }

protected:
    virtual void onUnlock() {}

    FactionMember& _owner;
    ClickCommand _clickCommandFunction;
    std::function<void()> _endTurnFunction;
    LevelMap* _levelMap = nullptr;
    MapElementsContainer* _unitOverlay = nullptr;

private:
    platform::EventDispatcher _eventDispatcher;
    platform::ScopedHandle _unlockListener;
};

}  // namespace currentGame
