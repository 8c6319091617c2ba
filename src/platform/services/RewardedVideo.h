#pragma once

#include <functional>
#include <memory>

#include "platform/core/ScopedHandle.h"

namespace platform {

class Interlude;

/// The desktop's rewarded video: a short interlude over the game, which earns its reward when it is sat through.
class RewardedVideo {
public:
    static RewardedVideo& get_instance();

    /// `onEnd` runs once, after the interlude has left the stage. A request made while one is showing takes over that
    /// interlude, and the earlier callback is dropped.
    void show(std::function<void(bool watched)> onEnd);

private:
    void finish();

    std::shared_ptr<Interlude> _interlude;
    std::function<void(bool)> _onEnd;
    ScopedHandle _endListener;
};

}  // namespace platform
