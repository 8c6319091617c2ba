#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "currentGame/tutorial/TutorialCoordinate.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/tutorial/TutorialStepRecord.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace platform {
class Sprite;
}

namespace currentGame {

class TutorialView;

/// Guides a first game step by step. It does not watch the game: screens report what the player did and where their
/// controls are. Both are harmless at any time, since only a running tutorial listens.
class TutorialManager : public platform::EventDispatcher {
public:
    static constexpr std::string_view LAST_STEP = TutorialStepEvent::STEP_END;
    /// Dispatched once at the end, while `get_started()` is still true.
    static constexpr std::string_view EVENT_FINISHED = "TutorialManager::EVENT_FINISHED";

    static TutorialManager& get_instance();

    /// The general and the hands will be drawn over all other children of `root`, which is a shared object.
    void init(platform::Sprite& root);
    void start();
    void stop();
    bool get_started() const { return _started; }

    /// Dispatches a `TutorialStepEvent`: `report(TutorialStepEvent::STEP_ARMY_TAB)`.
    void report(std::string_view step) { dispatchEvent(TutorialStepEvent(step)); }
    /// Tells where a spot is now, in stage coordinates. A hand that is due there shows at once. The point stays
    /// until the spot is registered again.
    void registerCoordinate(TutorialCoordinate coordinate, platform::Point point);

private:
    void onUnlock(const TutorialStepEvent& event);
    void rewind();
    void loadNextStep(std::string_view id);
    void updateView(const TutorialStepRecord& step);

    TutorialScript _steps = firstGameScript();
    std::string_view _currentStep;
    /// The current step, once the player has strayed from it; empty otherwise.
    std::string_view _suspendedState;
    bool _started = false;
    std::map<TutorialCoordinate, platform::Point> _spotCoordinates;
    std::weak_ptr<platform::Sprite> _parent;
    std::shared_ptr<TutorialView> _view;
    platform::ScopedHandle _reports;
};

}  // namespace currentGame
