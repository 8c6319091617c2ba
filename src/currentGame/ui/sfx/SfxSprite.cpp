/*
 * Takes one armature through the life of an effect: hidden on the clock, then "show", then "idle"
 * or destruction, with "hide" as the other way out. Each step waits for the end of a movement
 * through `whenComplete`. `_completion` and `_directorEvent` hold one listener each, so a new one
 * replaces the old. A null `_armature` marks a destroyed sprite, which is why the public methods
 * test it first.
 */
#include "currentGame/ui/sfx/SfxSprite.h"

#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Trace.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {

using namespace varesk::skeletal;

SfxSprite::SfxSprite(std::string_view armatureName, bool useDirector, std::string_view showEvent,
                     std::string_view hideEvent)
    : _useDirector(useDirector), _hideEvent(hideEvent) {
    if (!armatureName.empty()) initArmature(armatureName);
    listenToDirector(showEvent, &SfxSprite::show);
}

void SfxSprite::initArmature(std::string_view armatureName) {
    _armature = ArmatureManager::get_instance().requireArmature(armatureName);
    set_name(_armature->name);
    addChild(_armature->get_display());
    WorldClock::clock().add(_armature);
    _armature->get_display()->set_visible(false);
}

void SfxSprite::show() {
    if (!_armature) return;
    playShow();
    whenComplete([this] { onShowComplete(); });
    // The same handle that waited for the show event now waits for the hide event.
    listenToDirector(_hideEvent, &SfxSprite::hide);
}

void SfxSprite::onShowComplete() {
    _armature->get_animation().gotoAndPlay("idle");
}

void SfxSprite::showAndDestroy() {
    if (!_armature) return;
    playShow();
    whenComplete([this] { onShowCompleteDestroy(); });
}

void SfxSprite::onShowCompleteDestroy() {
    platform::trace("DESTROY! {}", _armature->name);
    destroy();
}

void SfxSprite::hide() {
    if (!_armature) return;
    _directorEvent = {};
    _armature->get_animation().gotoAndPlay("hide");
    // This replaces a wait left by `show`, so hiding in the middle of "show" does not end in
    // "idle".
    whenComplete([this] { destroy(); });
}

void SfxSprite::destroy() {
    if (!_armature) return;
    // Leaving the parent may release the last other owner, and the event below still needs the
    // sprite.
    const auto held = shared_from_this();
    // Emptied before anything else, so that a nested call to `destroy` returns at once.
    const auto armature = std::exchange(_armature, nullptr);
    _completion = {};
    _directorEvent = {};
    WorldClock::clock().remove(armature);
    removeChild(armature->get_display());
    armature->dispose();
    removeFromParent();
    dispatchEvent(platform::Event(EVENT_DESTROYED));
}

void SfxSprite::changeBone(std::string_view boneName, std::string_view movement) {
    const BonePtr bone = _armature ? _armature->getBone(boneName) : nullptr;
    if (const auto nested = bone ? bone->get_childArmature() : nullptr) nested->get_animation().gotoAndPlay(movement);
}

void SfxSprite::playShow() {
    _armature->get_display()->set_visible(true);
    _armature->get_animation().gotoAndPlay("show");
    onShow();
}

void SfxSprite::whenComplete(std::function<void()> next) {
    _completion = _armature->addEventListener(AnimationEvent::COMPLETE, [this, next = std::move(next)] {
        // Cleared before `next` runs, because `next` may itself call `whenComplete`, and clearing
        // later would drop that new wait.
        _completion = {};
        next();
    });
}

void SfxSprite::listenToDirector(std::string_view type, void (SfxSprite::*reaction)()) {
    // The old listener goes even when no new one follows. A sprite with an empty show event, such
    // as a target, listens only from `show` on.
    _directorEvent = {};
    if (!_useDirector || type.empty()) return;
    _directorEvent =
        UIDirectorManager::get_instance().addEventListener(type, [this, reaction] { (this->*reaction)(); });
}

}  // namespace currentGame
