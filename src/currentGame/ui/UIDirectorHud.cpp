/*
 * Runs the hex battle's half of the director: messages, target markers, the overlay, and the
 * buttons and panels of the HUD. `init` hands over the two overlays and the component tree, and
 * must come first, as the other methods quietly skip what they do not find. Components are looked
 * up through `getComponentForId` at each use, so no pointers to them are kept. Effects on units go
 * through `attach` and `showAndAttachSprite`, and panels through `slide`, which the director's
 * other source file defines.
 */
#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/ActivityController.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "currentGame/ui/sfx/AttackPredictionSprite.h"
#include "currentGame/ui/sfx/ExplosionSprite.h"
#include "currentGame/ui/sfx/TargetSprite.h"
#include "currentGame/ui/sfx/TurnMessageSprite.h"
#include "platform/core/Timer.h"
#include "platform/core/Tween.h"
#include "platform/display/Graphics.h"
#include "platform/toolkit/Components.h"

namespace currentGame {
namespace {

namespace toolkit = platform::toolkit;

// Serves for the fade in and the fade out alike.
constexpr double MESSAGE_FADE_SECONDS = 0.3;
constexpr double SECONDS_BETWEEN_TARGETS = 0.1;

}  // namespace

void UIDirectorManager::init(platform::SpritePtr overlay, platform::SpritePtr backOverlay, toolkit::ComponentPtr view) {
    _uiOverlay = std::move(overlay);
    _uiBackOverlay = std::move(backOverlay);
    _uiView = std::move(view);
    _activityController = std::make_unique<ActivityController>(platform::Stage::get_instance());
    // The message box stays in the layout and is merely transparent until `showMessage` fades it
    // in.
    if (const auto message = getComponentForId(UIComponent::MESSAGE)) message->set_alpha(0);
}

void UIDirectorManager::update() {
    // Before `init` there is no controller, and the call does nothing.
    if (_activityController) _activityController->update();
}

// Searches the view anew at each call. The strings must match the names in the layout, which
// differ from the enumerators: EXPLORE_PANEL, for example, is "ExploreModePanel".
toolkit::ComponentPtr UIDirectorManager::getComponentForId(UIComponent id) const {
    if (!_uiView) return nullptr;
    switch (id) {
        using enum UIComponent;
        case BUTTON_PAUSE: return _uiView->findComponent<toolkit::Button>("PauseButton");
        case BUTTON_NEXT_UNIT: return _uiView->findComponent<toolkit::Button>("NextUnitButton");
        case BUTTON_EXPLORE_MODE: return _uiView->findComponent<toolkit::Button>("ExploreModeButton");
        case BUTTON_DEPLOY_MODE: return _uiView->findComponent<toolkit::Button>("DeployModeButton");
        case BUTTON_END_TURN: return _uiView->findComponent<toolkit::Button>("EndTurnButton");
        case BUTTON_CONFIG: return _uiView->findComponent<toolkit::Button>("ConfigButton");
        case BUTTON_SHOW_OBJECTIVES: return _uiView->findComponent<toolkit::Button>("ObjectivesButton");
        case TUTORIAL_TEXT: return _uiView->findComponent<toolkit::Text>("TutorialText");
        case TEXT_PANEL: return _uiView->findComponent<toolkit::Box>("TextPanel");
        case EXPLORE_PANEL: return _uiView->findComponent<toolkit::Box>("ExploreModePanel");
        case DEPLOY_PANEL: return _uiView->findComponent<toolkit::Absolute>("DeployModePanel");
        case LOWER_BUTTON_PANEL: return _uiView->findComponent<toolkit::Box>("ButtonLowerBackground");
        case TEXT_DEPLOY_POINTS: return _uiView->findComponent<toolkit::Text>("DeployPoints");
        case MESSAGE: return _uiView->findComponent<toolkit::Box>("MainCenteredMessage");
        case MESSAGE_TEXT: return _uiView->findComponent<toolkit::Text>("MessageText");
    }
    // The switch covers every enumerator, so only a value cast from outside the enum gets here.
    return nullptr;
}

void UIDirectorManager::showMessage(std::string_view text, double holdSeconds) {
    const auto message = getComponentForId(UIComponent::MESSAGE);
    const auto label = getComponentForId(UIComponent::MESSAGE_TEXT);
    const FactionMember* member = TurnManager::get_instance().get_currentMember();
    // With no current member the message is still shown; only a member that the computer plays
    // suppresses it.
    if (!message || !label || (member && member->cpuControlled)) return;
    label->set_text(text);
    message->set_alpha(0);
    // The box is captured as a plain pointer and made an owner again for the second tween, so it
    // must still be alive when the first completes. With the default hold, 0.3 s of fading in, 0.7
    // s of standing and 0.3 s of fading out make 1.3 s.
    platform::tween(message, MESSAGE_FADE_SECONDS).alpha(1).onComplete([box = message.get(), holdSeconds] {
        varesk::MediaPlayer::get_instance().play("SND_NO_BONUS");
        platform::tween(box->shared_from_this(), MESSAGE_FADE_SECONDS).alpha(0).delay(holdSeconds);
    });
}

// Nothing is kept of the banner here, since it hides and destroys itself once it has played.
void UIDirectorManager::showTurnMessage(int turn) {
    const auto banner = std::make_shared<TurnMessageSprite>(turn);
    banner->set_position(DEF::SCREEN_WIDTH / 2.0, DEF::SCREEN_HEIGHT / 2.0);
    if (_uiBackOverlay) _uiBackOverlay->addChild(banner);
    banner->show();
}

// The pointers must not be null, as they are dereferenced at once. All markers are attached right
// away but stay hidden until their delay is over. A unit without a picture is skipped yet keeps
// its turn: the unit at index 3 comes after 0.3 s whether or not the one at index 2 was shown.
void UIDirectorManager::showTargets(const std::vector<Unit*>& units) {
    for (std::size_t index = 0; index < units.size(); ++index) {
        const auto target = std::make_shared<TargetSprite>();
        if (!attach(target, *units[index], false)) continue;
        // The delay belongs to `_scope`, so `destroy` also cancels markers still waiting. The
        // captured pointer keeps the sprite alive until then.
        platform::delayedCall(_scope, SECONDS_BETWEEN_TARGETS * static_cast<double>(index), [target] {
            target->show();
            varesk::MediaPlayer::get_instance().play("SND_SHOW_TARGET");
        });
    }
}

void UIDirectorManager::hideTargets() {
    // The markers listen on the director itself, so it needs no list of them.
    dispatchEvent(platform::Event(TargetSprite::HIDE_TARGETS));
}

// The sprite is returned even when the unit has no picture; it is then neither attached nor
// played.
std::shared_ptr<SfxSprite> UIDirectorManager::showExplosion(Unit& unit) {
    const auto sprite = std::make_shared<ExplosionSprite>();
    showAndAttachSprite(sprite, unit);
    return sprite;
}

std::shared_ptr<SfxSprite> UIDirectorManager::showAttackPrediction(int attack, int defense, Unit& unit) {
    const auto sprite = std::make_shared<AttackPredictionSprite>(attack, defense);
    // On the back overlay the prediction stays where the unit stood, instead of moving along with
    // it.
    showAndAttachSprite(sprite, unit, true);
    return sprite;
}

void UIDirectorManager::activateOverlay(std::uint32_t color, double alpha) {
    if (!_uiOverlay) return;
    platform::Graphics& graphics = _uiOverlay->get_graphics();
    // Clearing first makes a second call replace the layer, where two rectangles would add up
    // their alpha.
    graphics.clear();
    graphics.beginFill(color, alpha);
    graphics.drawRect(0, 0, DEF::SCREEN_WIDTH, DEF::SCREEN_HEIGHT);
    graphics.endFill();
    _uiOverlay->set_cacheAsBitmap(true);
}

void UIDirectorManager::deactivateOverlay() {
    // The sprite stays on the display list; without a drawn area it has nothing to catch the
    // pointer with.
    if (_uiOverlay) _uiOverlay->get_graphics().clear();
}

void UIDirectorManager::setButtonActive(UIComponent id, bool active) {
    const auto button = getComponentForId(id);
    if (!button) return;
    // The pointer is set besides the disabled state, so that an inactive button and its children
    // receive no clicks.
    setPointerEnabled(*button, active);
    button->set_disabled(!active);
}

void UIDirectorManager::setAllButtonsActive(bool active, bool includePause) {
    using enum UIComponent;
    for (const UIComponent id : {BUTTON_END_TURN, BUTTON_EXPLORE_MODE, BUTTON_DEPLOY_MODE, BUTTON_CONFIG,
                                 BUTTON_NEXT_UNIT, BUTTON_SHOW_OBJECTIVES}) {
        setButtonActive(id, active);
    }
    // Without `includePause` the pause button keeps the state it has, whatever happens to the
    // others.
    if (includePause) setButtonActive(BUTTON_PAUSE, active);
}

void UIDirectorManager::changePanelVisibility(bool visible, UIComponent id, UIHideDirection direction, double seconds,
                                              double factor, bool setPointer) {
    changeComponentVisibility(getComponentForId(id), visible, direction, seconds, factor, setPointer);
}

void UIDirectorManager::changeComponentVisibility(const toolkit::ComponentPtr& component, bool visible,
                                                  UIHideDirection direction, double seconds, double factor,
                                                  bool setPointer) {
    if (!component) return;
    if (setPointer) setPointerEnabled(*component, visible);
    // The layout has to be settled before the position is read, or the slot would be worked out
    // from outdated coordinates.
    component->validateNow();
    // Taking off the shift gives the place without the slide: at y 580 with a shift of 80, the
    // slot is 500. Sliding from the current position instead would let the panel drift further
    // with each call.
    const platform::Point slot = platform::Point{component->get_x(), component->get_y()} - component->get_shift();
    slide(component, slot, direction, visible ? 0 : factor, seconds);
}

}  // namespace currentGame
