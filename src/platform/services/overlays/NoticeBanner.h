#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace platform {

/// A banner as tall as its text needs, placed at the foot of the stage.
SpritePtr makeNoticeBanner(std::string_view text, bool isWarning);

}  // namespace platform
