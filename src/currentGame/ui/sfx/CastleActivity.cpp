/*
 * Shows the level as the movement of that number, and is visible from construction, without
 * waiting for `show`.
 */
#include "currentGame/ui/sfx/CastleActivity.h"

#include "varesk/skeletal/Armature.h"

namespace currentGame {

CastleActivity::CastleActivity() : SfxSprite("Sprites/UI/CastleActivity") {
    _armature->get_display()->set_visible(true);
    update();
}

void CastleActivity::adjustActivity(int target) {
    if (target == _currentActivity) return;
    // Going from 3 to a target of 7 takes four calls.
    _currentActivity += target > _currentActivity ? 1 : -1;
    update();
}

void CastleActivity::update() {
    if (_armature) _armature->get_animation().gotoAndPlay(std::to_string(_currentActivity));
}

}  // namespace currentGame
