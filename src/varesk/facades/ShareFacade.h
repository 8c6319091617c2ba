#pragma once

#include <string>

namespace platform {
class DisplayObject;
}

namespace varesk {

/// Shares a picture of the game with a message.
class ShareFacade {
public:
    static ShareFacade& get_instance();

    void init() { _available = true; }

    /// Does nothing before init().
    void shareScreenshot(platform::DisplayObject& view, const std::string& title, const std::string& message) const;

private:
    bool _available = false;
};

}  // namespace varesk
