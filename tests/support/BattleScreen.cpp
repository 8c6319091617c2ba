/*
 * Plays a whole battle for a test by way of clicks on cells. The constructor builds the layers,
 * joins the members and starts the turns; playTurn then hands the turn to the lesson or to the
 * member's own director, which answers through click and endTurn. A click selects, moves, attacks
 * or deploys, unlock tells the director that it may go on, and endTurn leads back to playTurn
 * until a member has won. Turns, factions, panning and the HUD's directors are singletons, which
 * the destructor resets.
 */
#include "support/BattleScreen.h"

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/ai/tactic/TacticBehaviour.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/SfxEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/factions/objectives/ObjectiveFactory.h"
#include "currentGame/map/PanController.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/boot/Skin.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/tutorial/TutorialDirector.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Timer.h"
#include "platform/core/Tween.h"
#include "platform/display/Stage.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/toolkit/Components.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "support/FixtureRealm.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace support {

using namespace currentGame;
using platform::Sprite;
using platform::toolkit::Component;
using platform::toolkit::OptionBox;

namespace {

constexpr double MOVE_SECONDS = 0.4;
constexpr double ATTACK_SECONDS = 0.6;

FactionMember& currentMember() {
    return *TurnManager::get_instance().get_currentMember();
}

}  // namespace

BattleScreen::BattleScreen(Setup setup) : _setup(std::move(setup)) {
    // First, since turns.init is given initializeMember, which reads the level map and the
    // elements.
    openLayers();
    _scope += FactionsManager::get_instance().addEventListener<FactionMemberEvent>(
        FactionMemberEvent::EVENT_FACTION_MEMBER_WON,
        [this](const FactionMemberEvent& event) { finish(*event.member); });

    for (const std::string& id : {_setup.attacker, _setup.defender}) member(id).tacticalInfo->isPlaying = true;
    TurnManager& turns = TurnManager::get_instance();
    turns.init(
        _setup.province, [this](FactionMember& joined, bool) { initializeMember(joined); }, true);
    if (_setup.isLesson) openLesson();
    turns.start();
    playTurnSoon();
}

BattleScreen::~BattleScreen() {
    // The singletons outlive this screen, while callbacks given to them hold `this`, so they are
    // reset before it goes.
    TurnManager::get_instance().restart();
    PanController::get_instance().reset();
    UIDirectorManager::resetInstance();
    FactionsManager::get_instance().resetTacticalInfo();
    _view->removeFromParent();
}

void BattleScreen::openLayers() {
    registerSkin();
    _view = platform::Stage::get_instance().addNew<Sprite>();
    _scope += _view->addEventListener(platform::Event::ENTER_FRAME,
                                      [] { varesk::skeletal::WorldClock::clock().advanceTime(-1); });

    _camera = _view->addNew<Sprite>();
    _elements = std::make_shared<MapElementsContainer>();
    _levelMap = _camera->addNew<LevelMap>();
    _levelMap->init(_elements, _setup.map, _setup.defender);
    const platform::TiledMap& tiles = *_levelMap->get_map().get_tiledMap();
    // Between the map and the elements, so the painted cells cover the ground but not the units.
    _highlights = _camera->addNew<HexagonalGridSprite>(tiles.tileWidth, tiles.tileHeight);
    _camera->addChild(_elements);
    _elements->depthSort();
    PanController::get_instance().init(_camera, _camera, _levelMap->get_width(), _levelMap->get_height());

    const auto backOverlay = _view->addNew<Sprite>();
    backOverlay->set_mouseEnabled(false);
    backOverlay->set_mouseChildren(false);
    _hud = platform::toolkit::buildLayout("ui/BattleHud.xml");
    _view->addChild(_hud);
    // The front overlay is made only here, after the HUD, and so lies above it.
    UIDirectorManager::get_instance().init(_view->addNew<Sprite>(), backOverlay, _hud);
}

void BattleScreen::openLesson() {
    // Everything that the lesson touches lies around this cell.
    const platform::Point middle = _levelMap->get_map().getCenterForOffsetCoordinate({9, 6})->point;
    // Brings the cell to the stage point (240, 360): with middle.x at 500 the camera stands at
    // -260, and 500 - 260 = 240.
    _camera->set_position(240 - middle.x, 360 - middle.y);

    const auto onClick = [this](const platform::MouseEvent& event) {
        // The reverse of the camera's shift: with the camera at -260, x 240 becomes 500 again. The
        // point must fall on a cell, as the result is dereferenced.
        const platform::Point point = _camera->globalToLocal({event.localX, event.localY});
        click(*_levelMap->getCenterForXY(point.x, point.y));
    };
    TurnManager::get_instance().set_tutorialDirector(std::make_shared<TutorialDirector>(
        onClick, [this] { endTurn(); }, [this] { toggleDeployMode(); },
        [this]() -> OptionBox& { return _hud->require<OptionBox>("DeployEntry"); }, *_levelMap,
        _view->addNew<Sprite>()));
}

void BattleScreen::initializeMember(FactionMember& joined) {
    const TiledHexagonalMap& map = _levelMap->get_map();
    TacticalInfo& side = *joined.tacticalInfo;
    side.isPlaying = true;
    side.deployPoints += map.deployPoints;
    TacticalInfoUtils::initializeDeployableUnits(joined);

    int order = 0;
    // Whoever is not the defender gets the attacker's objectives. The order counts texts, not
    // objectives built: if the second of three builds nothing, the others keep 0 and 2.
    for (const std::string& text : joined.id == _setup.defender ? map.defenderObjectives : map.attackerObjectives) {
        if (auto objective = ObjectiveFactory::get_instance().buildObjectiveFromString(text, order++))
            FactionsManager::get_instance().addObjectiveToFactionMember(joined.id, std::move(objective));
    }
    if (side.aiDirector)
        side.aiDirector->start([this](graph::Center& cell) { click(cell); }, [this] { endTurn(); }, *_levelMap,
                               *_elements);
}

void BattleScreen::playTurnSoon() {
    // Not at once, or members with nothing to do would play whole rounds within one call.
    platform::delayedCall(_scope, 0, [this] { playTurn(); });
}

void BattleScreen::playTurn() {
    if (!_winner.empty()) return;
    TacticalInfo& side = *currentMember().tacticalInfo;
    _hud->require("DeployPoints").set_text(std::to_string(side.deployPoints));
    for (const auto& building : side.get_buildings()) {
        if (!building->canHeal()) continue;
        building->healCurrentUnit();
        UIDirectorManager::get_instance().dispatchEvent(
            SfxEvent(SfxEvent::EVENT_HEAL_UNIT, building->get_positionNode()));
    }
    // The lesson comes first and takes the turn even of a member that has a director. With
    // neither, the turn stays open until endTurn is called.
    if (const auto lesson = TurnManager::get_instance().get_tutorialDirector()) {
        lesson->startTurn();
    } else if (side.aiDirector) {
        side.aiDirector->startTurn();
    }
}

void BattleScreen::endTurn() {
    // Dropped before the turn passes, or the next member's first click could move or attack with
    // this one's unit.
    select(nullptr);
    TurnManager::get_instance().endCurrentMemberTurn();
    playTurnSoon();
}

void BattleScreen::finish(const FactionMember& winner) {
    // Keeps a turn that playTurnSoon has already put off from being played. The lesson and the
    // directors are then stopped as well, since they act on their own.
    _winner = winner.id;
    TurnManager& turns = TurnManager::get_instance();
    turns.stop();
    if (const auto lesson = turns.get_tutorialDirector()) lesson->stop();
    for (const FactionMember* playing : turns.get_playingMembers()) {
        if (const auto& director = playing->tacticalInfo->aiDirector) director->stop();
    }
}

// The order of the cases decides. While the deploy panel is open each click goes to deploy;
// otherwise the selected unit attacks if it can, then moves if it can. A second click on it paints
// its attack range, and a click elsewhere selects what stands there or, on an empty cell, clears
// the selection.
void BattleScreen::click(graph::Center& cell) {
    if (_hud->require("DeployModePanel").get_visible()) {
        deploy(cell);
    } else if (_selected && _selected->canAttackCenter(cell)) {
        attack(*cell.content);
    } else if (_selected && _selected->canMoveTo(cell)) {
        move(cell);
    } else if (_selected && _selected == cell.content) {
        _highlights->clear();
        _highlights->paintCenters(_levelMap->getAttackRange(*_selected), StylePreset::STYLE_ATTACK_RANGE);
        // Nothing is animated here, so the lock is lifted at once; move and attack lift it when
        // their time is up.
        unlock();
    } else {
        select(cell.content && cell.content->get_canBeSelected() ? cell.content : nullptr);
    }
}

void BattleScreen::select(Unit* unit) {
    _selected = unit;
    _highlights->clear();
    if (!unit) return;
    // The ranges are given to the unit, and click later asks the unit, not the map, what it can
    // reach.
    unit->startAttack(_levelMap->getAttackRange(*unit));
    _highlights->paintHexagon(*unit->get_positionNode(), StylePreset::STYLE_SELECTED_UNIT);
    if (!unit->get_canBeMoved()) return;
    const LevelMap::Cells range = _levelMap->getMovementRange(*unit);
    unit->startMovement(range);
    _highlights->paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
}

void BattleScreen::move(graph::Center& destination) {
    _selected->proceedMovement();
    platform::tween(_selected->shared(), MOVE_SECONDS)
        .x(destination.point.x)
        .y(destination.point.y)
        .ease(platform::ease::linear)
        .onComplete(_scope, [this, unit = _selected, &destination] {
            // The unit takes its new cell first, since select works out the ranges from where it
            // stands, and the director goes on only once they are set.
            unit->endMovement(&destination);
            _elements->depthSort();
            select(unit);
            unlock();
        });
}

void BattleScreen::attack(Unit& target) {
    // Taken before select clears _selected. The delayed call then holds both units, as it may have
    // to remove either of them.
    const std::shared_ptr<Unit> attacker = _selected->shared();
    select(nullptr);
    // The target answers from where it stands now.
    target.get_currentTurnInfo().attackRange = _levelMap->getAttackRange(target);
    attacker->attack(target);
    attacker->endAttack(&target);
    platform::delayedCall(_scope, ATTACK_SECONDS, [this, attacker, struck = target.shared()] {
        removeIfDead(*struck, *attacker);
        removeIfDead(*attacker, *struck);
        unlock();
    });
}

void BattleScreen::removeIfDead(Unit& unit, const Unit& killer) {
    if (!unit.get_isDead()) return;
    member(killer.get_owner()).tacticalInfo->awardKill(unit.shared());
    FactionsManager::get_instance().destroyUnit(unit);
    unit.removeFromParent();
}

void BattleScreen::deploy(graph::Center& cell) {
    tactic::TacticBehaviour rules(currentMember(), *_levelMap);
    if (cell.content || !_hud->require<OptionBox>("DeployEntry").get_selected() || !rules.canDeployUnits()) return;
    if (const auto unit = rules.deployUnit("MORTAR", cell)) {
        _elements->addChild(unit);
        _elements->depthSort();
    }
    _hud->require("DeployPoints").set_text(std::to_string(currentMember().tacticalInfo->deployPoints));
}

void BattleScreen::toggleDeployMode() {
    Component& panel = _hud->require("DeployModePanel");
    // The panel's visibility is the mode itself: click reads it to choose between deploying and
    // the rest.
    panel.set_visible(!panel.get_visible());
    _levelMap->get_map().changeDeployZoneVisibility("PTutorial", panel.get_visible());
    _levelMap->render();
}

void BattleScreen::unlock() {
    // The same choice as in playTurn, so the word goes to whoever is playing the turn.
    if (const auto lesson = TurnManager::get_instance().get_tutorialDirector()) {
        lesson->get_eventDispatcher().dispatchEvent(platform::Event(TutorialDirector::EVENT_UNLOCK));
    } else if (const auto& director = currentMember().tacticalInfo->aiDirector) {
        director->get_eventDispatcher().dispatchEvent(platform::Event(BaseAIDirector::EVENT_UNLOCK));
    }
}

}  // namespace support
