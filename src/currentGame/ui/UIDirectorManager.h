#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "currentGame/ui/UIComponent.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace platform::toolkit {
class Component;
}

namespace currentGame {

class ActivityController;
class SfxEvent;
class SfxSprite;
class Unit;

/// The side to which a hidden element slides.
enum class UIHideDirection { TOP, BOTTOM, LEFT, RIGHT };

/// Presents what no screen owns: effects on units, sliding panels, and the hex battle's HUD. It shows the `SfxEvent`s
/// that are dispatched on it. A unit without a picture gets no effects.
class UIDirectorManager final : public platform::EventDispatcher {
public:
    static UIDirectorManager& get_instance();
    static void resetInstance();
    UIDirectorManager();
    ~UIDirectorManager() override;
    /// Stops answering events, and drops what was waiting to be shown.
    void destroy();

    void showFirstAttack(Unit& unit) { showEffect("Sprites/UI/FirstAttack", &unit); }
    void showCritical(Unit& unit) { showEffect("Sprites/UI/CriticalDamage", &unit); }
    /// A loss is negative.
    void showDamage(Unit& unit, double amount);
    /// Plays the sprite once at the unit's feet: within the unit, so that it moves along, or on the back overlay.
    void showAndAttachSprite(const std::shared_ptr<SfxSprite>& sprite, Unit& unit, bool onBackOverlay = false);

    /// Slides an element to 0 on the direction's axis, or away by `factor` times its size. With `setPointer` it takes
    /// the pointer, from now on, exactly when it is to be visible.
    void changeSpriteVisibility(const platform::DisplayObjectPtr& element, bool visible, UIHideDirection direction,
                                double seconds = 1.5, double factor = 0.8, bool setPointer = true);

    // The hex battle (UIDirectorHud.cpp).

    void init(platform::SpritePtr overlay, platform::SpritePtr backOverlay,
              std::shared_ptr<platform::toolkit::Component> view);
    void update();
    /// Null when there is no HUD, or it lacks the component.
    std::shared_ptr<platform::toolkit::Component> getComponentForId(UIComponent id) const;

    /// Shows nothing during a computer member's turn.
    void showMessage(std::string_view text, double holdSeconds = 0.7);
    void showTurnMessage(int turn);
    /// Marks the units one after another.
    void showTargets(const std::vector<Unit*>& units);
    void hideTargets();
    std::shared_ptr<SfxSprite> showExplosion(Unit& unit);
    std::shared_ptr<SfxSprite> showAttackPrediction(int attack, int defense, Unit& unit);

    /// Covers the screen with a layer that catches the pointer; by default it is all but invisible.
    void activateOverlay(std::uint32_t color = 0xFF0000, double alpha = 0.005);
    void deactivateOverlay();
    void activateButton(UIComponent id) { setButtonActive(id, true); }
    void deactivateButton(UIComponent id) { setButtonActive(id, false); }
    void activateAllButtons(bool includePause = true) { setAllButtonsActive(true, includePause); }
    void deactivateAllButtons(bool includePause = true) { setAllButtonsActive(false, includePause); }
    /// These two slide like `changeSpriteVisibility`, from and to the place that the layout gives the component.
    void changePanelVisibility(bool visible, UIComponent id, UIHideDirection direction, double seconds = 1.5,
                               double factor = 0.8, bool setPointer = true);
    void changeComponentVisibility(const std::shared_ptr<platform::toolkit::Component>& component, bool visible,
                                   UIHideDirection direction, double seconds = 1.5, double factor = 0.8,
                                   bool setPointer = true);

private:
    static void slide(const platform::DisplayObjectPtr& element, platform::Point rest, UIHideDirection direction,
                      double factor, double seconds);
    static void setPointerEnabled(platform::DisplayObject& element, bool enabled);
    /// Puts the sprite where the unit's picture stands; false when it has none.
    bool attach(const std::shared_ptr<SfxSprite>& sprite, Unit& unit, bool onBackOverlay);
    void showEffect(std::string_view armatureName, Unit* unit, std::string_view sound = {});
    void setButtonActive(UIComponent id, bool active);
    void setAllButtonsActive(bool active, bool includePause);

    platform::SpritePtr _uiOverlay, _uiBackOverlay;
    std::shared_ptr<platform::toolkit::Component> _uiView;
    std::unique_ptr<ActivityController> _activityController;
    platform::Scope _scope;
};

}  // namespace currentGame
