/*
 * Sets a castle's colour and its border by starting movements; the border is a nested armature, so
 * either changes without the other.
 */
#include "currentGame/ui/armatureControllers/ProvinceArmatureController.h"

#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace currentGame {

void ProvinceArmatureController::setColor(std::string_view color, bool animated) {
    auto& clock = varesk::skeletal::WorldClock::clock();
    if (animated) {
        clock.add(_armature);
    } else {
        clock.remove(_armature);
    }
    // The colour is itself the movement's name. It is started in both cases, since a castle off
    // the clock needs its new pictures too.
    _armature->get_animation().gotoAndPlay(color);
}

void ProvinceArmatureController::showBorder() {
    _armature->requireChildArmature("Border")->get_animation().gotoAndPlay("on");
}

void ProvinceArmatureController::hideBorder() {
    _armature->requireChildArmature("Border")->get_animation().gotoAndPlay("off");
}

}  // namespace currentGame
