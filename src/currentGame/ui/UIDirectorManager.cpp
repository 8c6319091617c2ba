/*
 * Answers the `SfxEvent`s dispatched on the director with effects on units, and defines the
 * attaching and sliding that the HUD shares. An event leads to `showEffect` or `showDamage`, then
 * through `showAndAttachSprite` to `attach`, after which the sprite plays and removes itself. The
 * listeners are added in the constructor alone, so an instance stays silent after `destroy`.
 */
#include "currentGame/ui/UIDirectorManager.h"

#include "currentGame/events/SfxEvent.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/ActivityController.h"
#include "currentGame/ui/sfx/SfxSprite.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/core/Tween.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/skeletal/Armature.h"

namespace currentGame {
namespace {

struct CellEffect {
    std::string_view eventType, armatureName, sound;
};

// Each row becomes one listener in the constructor, so another effect that needs just a picture
// and a sound takes just another row.
constexpr CellEffect CELL_EFFECTS[] = {
    {SfxEvent::EVENT_ATTACK_BONUS_LOW, "Sprites/UI/AttackBonus/Low", "SND_POWER_UP"},
    {SfxEvent::EVENT_ATTACK_BONUS_MEDIUM, "Sprites/UI/AttackBonus/Medium", "SND_POWER_UP"},
    {SfxEvent::EVENT_ATTACK_BONUS_HIGH, "Sprites/UI/AttackBonus/High", "SND_POWER_UP"},
    {SfxEvent::EVENT_DEFENSE_BONUS, "Sprites/UI/DefenseBonus/Normal", "SND_POWER_DOWN"},
    {SfxEvent::EVENT_HEAL_UNIT, "Sprites/UI/BuildingHeal", "SND_POWER_UP"},
};

}  // namespace

UIDirectorManager& UIDirectorManager::get_instance() {
    return platform::singleton<UIDirectorManager>();
}

void UIDirectorManager::resetInstance() {
    platform::resetSingleton<UIDirectorManager>();
}

UIDirectorManager::UIDirectorManager() {
    for (const CellEffect& effect : CELL_EFFECTS) {
        // Capturing `effect` by reference works because the table is static and outlives every
        // listener.
        _scope += addEventListener<SfxEvent>(effect.eventType, [this, &effect](const SfxEvent& event) {
            showEffect(effect.armatureName, event.get_targetUnit(), effect.sound);
        });
    }
    // This event has a sound but no picture, so it does not fit the table, and it needs no unit.
    _scope += addEventListener(SfxEvent::EVENT_ATTACK_NO_BONUS,
                               [] { varesk::MediaPlayer::get_instance().play("SND_NO_BONUS"); });
    _scope += addEventListener<SfxEvent>(SfxEvent::EVENT_DAMAGE_TAKEN, [this](const SfxEvent& event) {
        if (Unit* unit = event.get_targetUnit()) showDamage(*unit, event.amount);
    });
}

// Defined here because the `unique_ptr` can delete an `ActivityController` only where that type is
// complete, and the header merely declares it.
UIDirectorManager::~UIDirectorManager() = default;

void UIDirectorManager::destroy() {
    _scope.clear();
}

void UIDirectorManager::showEffect(std::string_view armatureName, Unit* unit, std::string_view sound) {
    // Returning here drops the sound too, so a unit without a picture is also silent.
    if (!unit || !unit->get_armature()) return;
    showAndAttachSprite(std::make_shared<SfxSprite>(armatureName), *unit);
    if (!sound.empty()) varesk::MediaPlayer::get_instance().play(sound);
}

void UIDirectorManager::showDamage(Unit& unit, double amount) {
    if (!unit.get_armature()) return;
    const auto sprite = std::make_shared<SfxSprite>("Sprites/UI/DamageTaken");
    // The number is the name of a movement in the nested armature: an amount of -12 plays "-12".
    // It is chosen before the sprite is shown, so no other number appears first.
    sprite->changeBone("Numbers", std::to_string(platform::toInt(amount)));
    showAndAttachSprite(sprite, unit);
}

void UIDirectorManager::showAndAttachSprite(const std::shared_ptr<SfxSprite>& sprite, Unit& unit, bool onBackOverlay) {
    if (attach(sprite, unit, onBackOverlay)) sprite->showAndDestroy();
}

// Adds the sprite beside the unit's picture, in the picture's own parent, so both share one
// coordinate system. If the back overlay is asked for but not set, the sprite goes to that parent
// as well.
bool UIDirectorManager::attach(const std::shared_ptr<SfxSprite>& sprite, Unit& unit, bool onBackOverlay) {
    const platform::SpritePtr figure = unit.get_armature() ? unit.get_armature()->get_display() : nullptr;
    platform::Sprite* container = figure ? figure->get_parent() : nullptr;
    if (!container) return false;
    platform::Point position{figure->get_x(), figure->get_y()};
    if (onBackOverlay && _uiBackOverlay) {
        // The position is relative to the old parent and must be converted for the new one. With
        // an unscaled parent at global 300, 200 and the picture at 10, 20 in it, an overlay at the
        // origin gets 310, 220.
        position = _uiBackOverlay->globalToLocal(container->localToGlobal(position));
        container = _uiBackOverlay.get();
    }
    container->addChild(sprite);
    sprite->set_position(position.x, position.y);
    return true;
}

void UIDirectorManager::changeSpriteVisibility(const platform::DisplayObjectPtr& element, bool visible,
                                               UIHideDirection direction, double seconds, double factor,
                                               bool setPointer) {
    if (!element) return;
    if (setPointer) setPointerEnabled(*element, visible);
    // The empty point makes 0 the resting place, whereas components rest in their layout slot.
    slide(element, {}, direction, visible ? 0 : factor, seconds);
}

// Moves one axis and leaves the other alone. An element 100 high with a rest of 0 and a factor of
// 0.8 goes to y -80 for TOP and 80 for BOTTOM; a factor of 0 brings it back to rest from either
// side.
void UIDirectorManager::slide(const platform::DisplayObjectPtr& element, platform::Point rest,
                              UIHideDirection direction, double factor, double seconds) {
    auto motion = platform::tween(element, seconds);
    switch (direction) {
        case UIHideDirection::TOP: motion.y(rest.y - element->get_height() * factor); break;
        case UIHideDirection::BOTTOM: motion.y(rest.y + element->get_height() * factor); break;
        case UIHideDirection::LEFT: motion.x(rest.x - element->get_width() * factor); break;
        case UIHideDirection::RIGHT: motion.x(rest.x + element->get_width() * factor); break;
    }
}

void UIDirectorManager::setPointerEnabled(platform::DisplayObject& element, bool enabled) {
    element.set_mouseEnabled(enabled);
    // `mouseEnabled` covers only the element itself, so the children of a container must be
    // switched as well.
    if (const auto container = element.as<platform::Sprite>()) container->set_mouseChildren(enabled);
}

}  // namespace currentGame
