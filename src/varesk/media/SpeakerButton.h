#pragma once

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace varesk {

/// A speaker icon in the top right corner of the screen, drawn as on or as off.
class SpeakerButton {
public:
    SpeakerButton(platform::Sprite& parent, const std::string& onIcon, const std::string& offIcon, double margin,
                  std::function<void()> onClick);

    void show(bool on);

private:
    platform::DisplayObjectPtr _speakerOnSprite;
    platform::DisplayObjectPtr _speakerOffSprite;
    platform::ScopedHandle _clickListener;
};

}  // namespace varesk
