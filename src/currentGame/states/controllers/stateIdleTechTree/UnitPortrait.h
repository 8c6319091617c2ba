#pragma once

#include <string>

#include "DEF.h"
#include "varesk/ui/AlignableBitmap.h"

namespace currentGame {

/// A unit's still picture in the player's colour, standing on its origin. A figure too large for its room shrinks.
class UnitPortrait : public varesk::AlignableBitmap {
public:
    /// `room` is the greatest width and height; `scale` is that of a figure that fits.
    explicit UnitPortrait(platform::Point room, double scale = DEF::UNIT_SCALE_IN_UI);

    void showUnit(const std::string& unitId, const std::string& pose = "idle");

private:
    platform::Point _room;
    double _scale;
};

}  // namespace currentGame
