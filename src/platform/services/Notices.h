#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/core/ScopedHandle.h"

namespace platform {

class Sprite;

/// Messages to the player from beneath the game, shown one at a time on a banner over whatever is on the stage. A
/// banner goes when it is tapped or its time is up; time in the background does not count.
class Notices {
public:
    static Notices& get_instance();

    /// Something went wrong. It also goes to stderr, in case the game is closing.
    void warn(const std::string& text);
    void tell(const std::string& text);
    /// From now on the first error that escapes a frame is shown. A player without a terminal would otherwise be left
    /// with a screen that never comes, or a button that does nothing.
    void showUncaughtErrors();

private:
    struct Notice {
        std::string text;
        bool isWarning;
        std::int64_t millisecondsLeft;
    };

    void post(Notice notice);
    void poll();

    std::deque<Notice> _queue;
    std::shared_ptr<Sprite> _banner;
    std::int64_t _polledAt = 0;
    ScopedHandle _tapListener;
    ScopedHandle _polling;
    ScopedHandle _errorListener;
};

}  // namespace platform
