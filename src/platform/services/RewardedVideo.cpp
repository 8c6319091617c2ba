/*
 * Shows one interlude at a time and reports whether it was watched to the callback given last.
 */
#include "platform/services/RewardedVideo.h"

#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/services/overlays/Interlude.h"

namespace platform {

RewardedVideo& RewardedVideo::get_instance() {
    return singleton<RewardedVideo>();
}

void RewardedVideo::show(std::function<void(bool)> onEnd) {
    _onEnd = std::move(onEnd);
    if (_interlude) return;
    _interlude = Stage::get_instance().addNew<Interlude>();
    _endListener = _interlude->addEventListener(Event::COMPLETE, [this] { finish(); });
}

void RewardedVideo::finish() {
    // Members are emptied before the callback runs, so it may call show() again and get a new
    // interlude.
    const bool watched = std::exchange(_interlude, nullptr)->get_wasWatched();
    _endListener.reset();
    std::exchange(_onEnd, nullptr)(watched);
}

}  // namespace platform
