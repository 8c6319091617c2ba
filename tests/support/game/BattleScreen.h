#pragma once

#include <memory>
#include <string>

#include "currentGame/map/HexagonalGridSprite.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/MapElementsContainer.h"
#include "platform/core/Scope.h"
#include "platform/toolkit/Component.h"

namespace currentGame {
class FactionMember;
}

namespace support {

/// The least screen that drives a whole hex battle, since the game has none. A click selects a unit, moves it, or
/// attacks with it; a second click on the unit readies its attack. Members with a director are played by it, the others
/// by the pointer, and in the lesson both sides follow the tutorial director. In a human's turn the camera follows
/// drags, keys, the wheel and two buttons. The hex realm must have been entered.
class BattleScreen {
public:
    struct Setup {
        std::string map;
        std::string province;
        /// Whoever joins later takes the attacker's objectives.
        std::string attacker, defender;
        bool isLesson = false;
    };

    /// Opens on the stage and starts the first turn.
    explicit BattleScreen(Setup setup);
    ~BattleScreen();

    currentGame::LevelMap& get_levelMap() const { return *_levelMap; }
    /// Empty until somebody has won.
    const std::string& get_winner() const { return _winner; }

private:
    void openLayers();
    void listenToThePlayer();
    void openLesson();
    void initializeMember(currentGame::FactionMember& member);
    void playTurnSoon();
    void playTurn();
    void endTurn();
    void finish(const currentGame::FactionMember& winner);
    bool isHumanTurn() const;
    bool isDeploying() const;

    void clickAt(platform::Point stagePoint);
    void click(graph::Center& cell);
    void select(currentGame::Unit* unit);
    void move(graph::Center& destination);
    void attack(currentGame::Unit& target);
    void removeIfDead(currentGame::Unit& unit, const currentGame::Unit& killer);
    void deploy(graph::Center& cell);
    void toggleDeployMode();
    void unlock();

    Setup _setup;
    platform::SpritePtr _view, _field, _camera;
    std::shared_ptr<currentGame::MapElementsContainer> _elements;
    std::shared_ptr<currentGame::LevelMap> _levelMap;
    std::shared_ptr<currentGame::HexagonalGridSprite> _highlights;
    platform::toolkit::ComponentPtr _hud;
    currentGame::Unit* _selected = nullptr;
    /// A move or an attack is under way.
    bool _locked = false;
    /// The last press became a drag of the map.
    bool _dragged = false;
    std::string _winner;
    platform::Scope _scope;
};

}  // namespace support
