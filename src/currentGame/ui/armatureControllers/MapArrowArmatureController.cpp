/*
 * Plays an arrow's "show" once and then "idle", until `hide` puts it back to "start" and takes it
 * off the clock.
 */
#include "currentGame/ui/armatureControllers/MapArrowArmatureController.h"

#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace currentGame {

using varesk::skeletal::AnimationEvent;
using varesk::skeletal::WorldClock;

void MapArrowArmatureController::show() {
    WorldClock::clock().add(_armature);
    _armature->get_animation().gotoAndPlay("show");
    _showComplete = _armature->addEventListener(AnimationEvent::COMPLETE, [this] {
        // Only the end of "show" counts, so the listener goes before "idle" can complete.
        _showComplete = {};
        _armature->get_animation().gotoAndPlay("idle");
    });
}

void MapArrowArmatureController::hide() {
    // If "show" is still running, its end must no longer start "idle".
    _showComplete = {};
    _armature->get_animation().gotoAndPlay("start");
    WorldClock::clock().remove(_armature);
}

}  // namespace currentGame
