/*
 * Runs a unit's figure and health panel, two separate armatures that are both children of the unit
 * and both driven by the world clock. A swing or a fall ends when the figure reports completion,
 * through a single listener slot, so starting one replaces the wait for the other. `destroy`
 * cancels that wait and releases both armatures, and `skin` calls it first so that it can be used
 * again.
 */
#include "currentGame/mapElements/units/unit/Animation.h"

#include <cmath>
#include <utility>

#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/media/SoundCatalogue.h"
#include "platform/core/Numbers.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/events/AnimationEvent.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

using varesk::skeletal::AnimationEvent;
using varesk::skeletal::ArmatureManager;
using varesk::skeletal::WorldClock;

constexpr double SWING_SECONDS = 0.3;

// The armature leaves the display and the clock before it is disposed of, so neither still holds
// it by then. The pointer is emptied too, which makes a second call harmless.
void release(Animation::ArmaturePtr& armature) {
    if (!armature) return;
    armature->get_display()->removeFromParent();
    WorldClock::clock().remove(armature);
    std::exchange(armature, nullptr)->dispose();
}

}  // namespace

Animation::Animation(Unit& owner, const varesk::CSVRow& row) : _owner(owner), _armatureName(row.get("ARMATURE")) {}

Animation::ArmaturePtr Animation::skin(const std::string& color, bool faceLeft) {
    destroy();
    const ArmatureManager& armatures = ArmatureManager::get_instance();

    _armature = armatures.requireArmature(_armatureName, color);
    platform::Sprite& figure = *_armature->get_display();
    figure.set_scaleX(faceLeft ? -1 : 1);
    _owner.addChild(_armature->get_display());
    WorldClock::clock().add(_armature);

    _healthPanel = armatures.requireArmature(faceLeft ? "Sprites/UI/HealthPanelRight" : "Sprites/UI/HealthPanelLeft");
    const varesk::skeletal::BoneTransform& anchor = _armature->requireBone("HealthPanel").global;
    // The anchor goes through the figure's matrix so that it follows the mirroring: for a figure
    // at the origin, x = 30 becomes -30 when facing left. The panel itself hangs on the unit, so
    // it is not mirrored.
    const platform::Point place = figure.get_matrix().transformPoint({anchor.x, anchor.y});
    _healthPanel->get_display()->set_position(place.x, place.y);
    _owner.addChildAt(_healthPanel->get_display(), 0);
    WorldClock::clock().add(_healthPanel);

    // These calls need the panel and do nothing without it, so they come after it is built.
    showHealth(_owner.get_health());
    showActive(false);
    play("inactive");
    return _armature;
}

void Animation::play(const std::string& movement) {
    if (_armature) _armature->get_animation().gotoAndPlay(movement);
}

void Animation::showActive(bool active) {
    if (!_healthPanel) return;
    _healthPanel->requireChildArmature("Background")->get_animation().gotoAndPlay(active ? "active" : "inactive");
}

// The panel's animations are named by whole numbers. Rounding up shows 0.2 health as "1", so "0"
// appears only for a dead unit.
void Animation::showHealth(double health) {
    if (_healthPanel) _healthPanel->get_animation().gotoAndPlay(std::to_string(platform::toInt(std::ceil(health))));
}

void Animation::showHealthPanel(bool visible) {
    if (_healthPanel) _healthPanel->get_display()->set_visible(visible);
}

void Animation::attack(std::function<void()> onComplete) {
    _onAttackComplete = std::move(onComplete);
    attackEnded = false;
    // Without a figure no completion event would come, so the swing ends here and the callback
    // runs before `attack` returns.
    if (!_armature) return endAttack();
    _completeListener = _armature->addEventListener(AnimationEvent::COMPLETE, [this] { endAttack(); });
    _armature->get_animation().gotoAndPlay("attack", -1, SWING_SECONDS);
}

// The callback is moved out first because `dropAttack` clears the member. It runs last, so a new
// swing or a fall that it starts is not overwritten by "inactive" or by the reset.
void Animation::endAttack() {
    const auto onComplete = std::move(_onAttackComplete);
    dropAttack();
    play("inactive");
    if (onComplete) onComplete();
}

void Animation::dropAttack() {
    _completeListener.reset();
    _onAttackComplete = nullptr;
    attackEnded = true;
}

// The new listener takes the slot of the swing's, so the end of the fall destroys the unit instead
// of returning it to "inactive".
void Animation::die() {
    // A counter-attack may kill the unit in the middle of its own swing.
    dropAttack();
    if (_armature)
        _completeListener = _armature->addEventListener(AnimationEvent::COMPLETE, [this] { _owner.destroy(); });
    play("die");
    varesk::MediaPlayer::get_instance().play(SND_EXPLOSION_LIGHT);
}

// Dropping the swing also sets `attackEnded`, so code that polls the flag does not wait for a
// figure that is gone.
void Animation::destroy() {
    dropAttack();
    release(_healthPanel);
    release(_armature);
}

}  // namespace currentGame
