#pragma once

#include <string>

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

/// A small picture of one unit, for a row of units that fell or were trained. The view needs no controller to live on.
class StateLevelFinished_UnitImage : public platform::toolkit::LayoutController {
public:
    StateLevelFinished_UnitImage(const std::string& unitId, const std::string& color);
};

}  // namespace currentGame
