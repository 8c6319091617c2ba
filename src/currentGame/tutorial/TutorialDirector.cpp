/*
 * Works through a list of scripted actions for whichever member is current. `startTurn` fetches
 * the list, and `processNextAction` either marks a target and waits for a tap or sends the click
 * by itself; both ways lead to `perform`, which goes on to the next action at once or leaves that
 * to the unlock event. The last action ends the member's turn instead of sending a click. The
 * index, the list and the tap listener together tell what the lesson is waiting for, so they have
 * to change in step.
 */
#include "currentGame/tutorial/TutorialDirector.h"

#include <utility>

#include "DEF.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/HexagonalGridSprite.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "currentGame/ui/sfx/SfxSprite.h"
#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/Graphics.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/toolkit/controls/OptionBox.h"

namespace currentGame {

using platform::MouseEvent;
using platform::Point;

namespace {

constexpr double FOCUS_RADIUS = 40;
constexpr double END_TURN_HAND_ROTATION = 45;
/// From the middle of a deploy panel's entry to its marker.
constexpr Point DEPLOY_ENTRY_SHIFT{-145, 0};
/// From the design area to the logical screen.
constexpr Point SCREEN_SHIFT{(DEF::SCREEN_WIDTH - DEF::NATIVE_WIDTH) / 2.0,
                             (DEF::SCREEN_HEIGHT - DEF::NATIVE_HEIGHT) / 2.0};

// Throws on a missing component, so callers can use the reference without a check.
platform::toolkit::Component& hudComponent(UIComponent id) {
    const auto component = UIDirectorManager::get_instance().getComponentForId(id);
    if (!component) throw platform::Error("The HUD lacks component {}, which the lesson needs", static_cast<int>(id));
    return *component;
}

/// The button only looks enabled: the mark above it takes the tap.
const platform::toolkit::Component& lightUp(UIComponent id) {
    platform::toolkit::Component& button = hudComponent(id);
    button.set_disabled(false);
    return button;
}

}  // namespace

TutorialDirector::TutorialDirector(ClickCommand clickCommand, std::function<void()> endTurn,
                                   std::function<void()> deployMode, DeployableUnitGetter getDeployableUnit,
                                   LevelMap& levelMap, platform::SpritePtr tutorialOverlay)
    : _clickCommand(std::move(clickCommand)),
      _endTurn(std::move(endTurn)),
      _deployMode(std::move(deployMode)),
      _getDeployableUnit(std::move(getDeployableUnit)),
      _levelMap(levelMap),
      _tutorialOverlay(std::move(tutorialOverlay)) {
    _unlockListener = _eventDispatcher.addEventListener(EVENT_UNLOCK, [this] { onUnlock(); });

    UIDirectorManager::get_instance().deactivateAllButtons(false);
    UIDirectorManager::get_instance().deactivateOverlay();
    hudComponent(UIComponent::TEXT_PANEL).set_visible(true);

    _iconOverlay = _tutorialOverlay->addNew<platform::Sprite>();
    // The hand is drawn in this layer, which must not catch the taps meant for the touch layer.
    _iconOverlay->set_mouseEnabled(false);
    _iconOverlay->set_mouseChildren(false);
    const platform::TiledMap& tiles = *levelMap.get_map().get_tiledMap();
    _touchOverlay = _tutorialOverlay->addNew<HexagonalGridSprite>(tiles.tileWidth, tiles.tileHeight, tiles.widthInTiles,
                                                                  tiles.heightInTiles);
    _touchOverlay->set_name("tutorialTarget");
    _touchOverlay->set_buttonMode(true);
}

void TutorialDirector::startTurn() {
    TurnManager& turns = TurnManager::get_instance();
    // Turns count from 0, so this holds as soon as `TURNS` rounds have been played.
    if (turns.get_currentTurn() >= TutorialScript::TURNS) {
        turns.stop();
        FactionsManager& factions = FactionsManager::get_instance();
        factions.dispatchEvent(
            FactionMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, factions.get_primaryPlayer()));
        return;
    }
    const FactionMember* member = turns.get_currentMember();
    if (!member) return;
    clearOverlay();
    _turnActions = TutorialScript::actionsFor(turns.get_currentTurn(), member->id);
    // `processNextAction` increments first, so -1 makes it begin with action 0.
    _currentActionIndex = -1;
    // A member that has no part in the lesson passes.
    if (_turnActions.empty()) return endMemberTurn();
    processNextAction();
}

void TutorialDirector::stop() {
    UIDirectorManager::get_instance().changePanelVisibility(false, UIComponent::TEXT_PANEL, UIHideDirection::TOP);
}

void TutorialDirector::dispose() {
    // With an empty list there is no current action, so nothing is left to carry on with.
    _turnActions = {};
    _unlockListener.reset();
    _tapListener.reset();
    _tutorialOverlay->removeFromParent();
}

const TutorialAction* TutorialDirector::get_currentAction() const {
    const bool inList = _currentActionIndex >= 0 && _currentActionIndex < std::ssize(_turnActions);
    return inList ? &_turnActions[_currentActionIndex] : nullptr;
}

// Together with `perform` this runs through unmarked actions in one go, until one needs a tap,
// waits for an unlock or is the last.
void TutorialDirector::processNextAction() {
    ++_currentActionIndex;
    const TutorialAction* action = get_currentAction();
    if (!action) return;

    // This has to come before the marking, which enables the one button that is wanted again.
    UIDirectorManager::get_instance().deactivateAllButtons(false);
    hudComponent(UIComponent::TUTORIAL_TEXT).set_text(action->text);
    platform::trace("{}", action->text);

    if (action->showFocus) return focusOnTarget(*action);
    // An unmarked last action only shows its text: its own click is never sent.
    if (isLastAction()) return endMemberTurn();

    const Point position = action->isHexa ? positionOfCell(action->clickOn) : action->clickOn + SCREEN_SHIFT;
    MouseEvent click(MouseEvent::CLICK);
    click.localX = position.x;
    click.localY = position.y;
    perform(*action, click);
}

// The click goes first, as the change of mode and the selection build on it. An action that waits
// for an unlock leaves here and does neither of them.
void TutorialDirector::perform(const TutorialAction& action, const MouseEvent& click) {
    _clickCommand(click);
    if (action.needsUnlock) return;
    if (action.toggleDeploy) _deployMode();
    if (action.selectDeploy) _getDeployableUnit().set_selected(true);
    processNextAction();
}

void TutorialDirector::endMemberTurn() {
    // An unlock that arrives after this finds no current action and is ignored.
    _turnActions = {};
    // A copy, since the end of the turn may be the end of the battle and of this director.
    const auto endTurn = _endTurn;
    endTurn();
}

void TutorialDirector::onClick(const MouseEvent& tap) {
    // The tap listener must be gone before `perform` runs: the battle may answer the click with an
    // unlock straight away, and `onUnlock` ignores it while a listener is set.
    clearOverlay();
    if (isLastAction()) return endMemberTurn();
    if (const TutorialAction* action = get_currentAction()) perform(*action, tap);
}

void TutorialDirector::onUnlock() {
    const TutorialAction* action = get_currentAction();
    // While the tap is outstanding, an unlock cannot be the answer to it.
    if (action && action->needsUnlock && !_tapListener) processNextAction();
}

void TutorialDirector::focusOnTarget(const TutorialAction& action) {
    // Being last outweighs the action's other flags: whatever it names, the end-turn button is
    // marked.
    if (isLastAction()) {
        focusOverlay(positionOf(lightUp(UIComponent::BUTTON_END_TURN)), END_TURN_HAND_ROTATION);
    } else if (action.toggleDeploy) {
        focusOverlay(positionOf(lightUp(UIComponent::BUTTON_DEPLOY_MODE)));
    } else if (action.selectDeploy) {
        focusOverlay(positionOf(_getDeployableUnit()), 0, DEPLOY_ENTRY_SHIFT);
    } else if (action.isHexa) {
        focusOnHexa(action.clickOn);
    } else {
        focusOverlay(action.clickOn, 0, SCREEN_SHIFT);
    }
}

Point TutorialDirector::positionOfCell(Point offset) const {
    const graph::Center* cell = _levelMap.get_map().getCenterForOffsetCoordinate(offset);
    if (!cell) throw platform::Error("Center can't be null");
    const platform::Sprite* camera = _levelMap.get_parent();
    // The camera's position is added, but no scale: a cell at (100, 60) under a camera at (-30,
    // 10) is marked at (70, 70).
    return camera ? cell->point + Point{camera->get_x(), camera->get_y()} : cell->point;
}

// Goes by way of stage coordinates, since the component and the touch layer have different
// parents.
Point TutorialDirector::positionOf(const platform::toolkit::Component& component) const {
    return _touchOverlay->globalToLocal(component.get_stageCenter());
}

void TutorialDirector::focusOverlay(Point point, double handRotation, Point shift) {
    const Point position = point + shift;
    platform::Graphics& graphics = _touchOverlay->get_graphics();
    // Any earlier mark has to go, or it would still take taps.
    graphics.clear();
    graphics.beginFill(0x00FF00, 0.1);
    // The circle is faint, but it is also the area that can be tapped. For a deploy entry centred
    // on (600, 200), the shift puts it at (455, 200).
    graphics.drawCircle(position.x, position.y, FOCUS_RADIUS);
    graphics.endFill();
    showHandOn(position, handRotation);
}

void TutorialDirector::focusOnHexa(Point offset) {
    const Point position = positionOfCell(offset);
    // Both ways of marking clear the layer first, so there is one target at a time.
    _touchOverlay->clear();
    _touchOverlay->paintSimpleHexagon(position.x, position.y, StylePreset::STYLE_MOVEMENT_RANGE);
    showHandOn(position, 0);
}

void TutorialDirector::showHandOn(Point position, double rotation) {
    _handSprite = _iconOverlay->addNew<SfxSprite>("Sprites/UI/Tutorial/TapHand");
    _handSprite->set_position(position.x, position.y);
    _handSprite->set_rotation(rotation);
    _handSprite->show();
    // Assigning the handle replaces the listener of an earlier mark, so a tap is handled once.
    _tapListener =
        _touchOverlay->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](const MouseEvent& tap) { onClick(tap); });
}

// May be called with nothing marked, as `startTurn` does: a null hand is skipped.
void TutorialDirector::clearOverlay() {
    if (const auto hand = std::exchange(_handSprite, nullptr)) hand->hide();
    _touchOverlay->clear();
    _tapListener.reset();
}

}  // namespace currentGame
