#pragma once

#include <string_view>

#include "currentGame/ui/armatureControllers/ArmatureController.h"

namespace currentGame {

/// A province's castle, and the border that marks it as a target.
class ProvinceArmatureController : public ArmatureController {
public:
    using ArmatureController::ArmatureController;

    /// A castle that is not animated stands with the first pictures of its colour, and costs no time.
    void setColor(std::string_view color, bool animated);
    void showBorder();
    void hideBorder();
};

}  // namespace currentGame
