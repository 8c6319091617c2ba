#pragma once

#include <functional>
#include <memory>
#include <span>

#include "currentGame/tutorial/TutorialScript.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace platform::toolkit {
class Component;
class OptionBox;
}  // namespace platform::toolkit

namespace currentGame {

class HexagonalGridSprite;
class LevelMap;
class SfxSprite;

/// Plays the five-turn lesson of the hex battle. It marks the one cell or button that the player is to tap and passes
/// the tap on to the battle; for the opponent it sends the clicks itself. Its marks follow neither zoom nor later
/// panning, so the camera should rest during the lesson.
class TutorialDirector {
public:
    /// For the battle to send when the move, attack or change of mode that a click started has finished.
    static constexpr std::string_view EVENT_UNLOCK = "TutorialDirector::EVENT_UNLOCK";

    /// The event's local x and y are the place clicked, in the tutorial overlay's coordinates.
    using ClickCommand = std::function<void(const platform::MouseEvent&)>;
    using DeployableUnitGetter = std::function<platform::toolkit::OptionBox&()>;

    /// The map must outlive the director's `dispose()`.
    TutorialDirector(ClickCommand clickCommand, std::function<void()> endTurn, std::function<void()> deployMode,
                     DeployableUnitGetter getDeployableUnit, LevelMap& levelMap, platform::SpritePtr tutorialOverlay);

    /// Runs the script of the turn manager's current member; after the last turn it declares the player the winner.
    void startTurn();
    /// Slides the text panel away.
    void stop();
    /// Stops listening, and takes the tutorial overlay off its parent.
    void dispose();
    platform::EventDispatcher& get_eventDispatcher() { return _eventDispatcher; }

private:
    /// Null before the first action of a list and after its last.
    const TutorialAction* get_currentAction() const;
    bool isLastAction() const { return _currentActionIndex == std::ssize(_turnActions) - 1; }
    void processNextAction();
    void focusOnTarget(const TutorialAction& action);
    /// Hands the action's click to the battle, and goes on unless the action waits for an unlock.
    void perform(const TutorialAction& action, const platform::MouseEvent& click);
    void endMemberTurn();
    void onClick(const platform::MouseEvent& tap);
    void onUnlock();

    platform::Point positionOfCell(platform::Point offset) const;
    platform::Point positionOf(const platform::toolkit::Component& component) const;
    void focusOverlay(platform::Point point, double handRotation = 0, platform::Point shift = {});
    void focusOnHexa(platform::Point offset);
    /// Shows the hand, and waits for a tap on whatever the touch layer has drawn.
    void showHandOn(platform::Point position, double rotation);
    void clearOverlay();

    ClickCommand _clickCommand;
    std::function<void()> _endTurn, _deployMode;
    DeployableUnitGetter _getDeployableUnit;
    LevelMap& _levelMap;
    platform::SpritePtr _tutorialOverlay, _iconOverlay;
    std::shared_ptr<HexagonalGridSprite> _touchOverlay;
    std::shared_ptr<SfxSprite> _handSprite;

    std::span<const TutorialAction> _turnActions;
    int _currentActionIndex = 0;
    platform::EventDispatcher _eventDispatcher;
    platform::ScopedHandle _unlockListener, _tapListener;
};

}  // namespace currentGame
