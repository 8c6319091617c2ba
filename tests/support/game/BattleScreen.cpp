/*
 * Runs a battle on the stage by joining the map, the turn manager, the HUD and whoever plays the
 * current side. A turn begins in playTurn, and pointer, AI director and tutorial director act
 * through the same click, endTurn and deploy mode. Moves and attacks take time, so they lock the
 * screen, finish in a callback and end in unlock, which tells a director to go on. Ending a turn
 * schedules the next one, until a member wins. Turn order, factions and panning live in
 * singletons, which the destructor resets.
 */
#include "support/game/BattleScreen.h"

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/ai/tactic/TacticBehaviour.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/SfxEvent.h"
#include "currentGame/events/UnitEvent.h"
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
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/toolkit/Components.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "support/game/FixtureRealm.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace support {

using namespace currentGame;
using platform::MouseEvent;
using platform::Sprite;
using platform::toolkit::OptionBox;

namespace {

constexpr double MOVE_SECONDS = 0.4;
constexpr double ATTACK_SECONDS = 0.6;

FactionMember& currentMember() {
    return *TurnManager::get_instance().get_currentMember();
}

/// The figures are drawn for duels: too large for a cell, and alike for every owner.
void fitToCell(Unit& unit) {
    // The scales multiply: the base of radius 40 ends up as an ellipse 26 to either side (40 *
    // 0.65) and 15.6 up and down (40 * 0.6 * 0.65). It goes in as child 0, so that the figure
    // stands on top of it.
    unit.set_scale(0.65);
    const auto base = std::make_shared<Sprite>();
    base->get_graphics().lineStyle(2, 0x2A1B10);
    base->get_graphics().beginFill(member(unit.get_owner()).icolor, 0.85);
    base->get_graphics().drawCircle(0, 0, 40);
    base->get_graphics().endFill();
    base->set_scaleY(0.6);
    unit.addChildAt(base, 0);
}

}  // namespace

BattleScreen::BattleScreen(Setup setup) : _setup(std::move(setup)) {
    // Subscribed before the layers open, so that a unit added while the map is being built is
    // fitted as well.
    _scope += FactionsManager::get_instance().addEventListener<UnitEvent>(
        UnitEvent::EVENT_UNIT_ADDED, [](const UnitEvent& event) { fitToCell(*event.unit); });
    openLayers();
    _scope += FactionsManager::get_instance().addEventListener<FactionMemberEvent>(
        FactionMemberEvent::EVENT_FACTION_MEMBER_WON,
        [this](const FactionMemberEvent& event) { finish(*event.member); });

    // Both sides are marked before the turn manager is set up; initializeMember marks whoever
    // joins after that.
    for (const std::string& id : {_setup.attacker, _setup.defender}) member(id).tacticalInfo->isPlaying = true;
    TurnManager& turns = TurnManager::get_instance();
    turns.init(
        _setup.province, [this](FactionMember& joined, bool) { initializeMember(joined); }, true);
    // In a lesson the HUD and the field get no listeners from here, since the tutorial director is
    // handed the actions instead.
    if (_setup.isLesson) {
        openLesson();
    } else {
        listenToThePlayer();
    }
    turns.start();
    playTurnSoon();
}

BattleScreen::~BattleScreen() {
    // These managers outlive the screen and would carry this battle's turns, panning and tactical
    // state into the next one. The scope is the last member declared and so the first to be
    // destroyed, before the map and the layers that its callbacks use.
    TurnManager::get_instance().restart();
    PanController::get_instance().reset();
    UIDirectorManager::resetInstance();
    FactionsManager::get_instance().resetTacticalInfo();
    _view->removeFromParent();
}

void BattleScreen::openLayers() {
    registerSkin();
    _view = platform::Stage::get_instance().addNew<Sprite>();
    // The skeletal figures and the UI directors move on with the frames of this view.
    _scope += _view->addEventListener(platform::Event::ENTER_FRAME, [] {
        varesk::skeletal::WorldClock::clock().advanceTime(-1);
        UIDirectorManager::get_instance().update();
    });

    // The backdrop takes the pointer beside the map, so that a map dragged out of sight can be fetched back.
    _field = _view->addNew<Sprite>();
    _field->get_graphics().beginFill(0x1F5F87);
    _field->get_graphics().drawRect(0, 0, platform::Stage::WIDTH, platform::Stage::HEIGHT);
    _field->get_graphics().endFill();
    _camera = _field->addNew<Sprite>();
    // Created before the map, whose init takes it, but added to the camera after the highlights.
    // The layers thus lie as ground, highlights, units, and a painted range does not cover the
    // figures.
    _elements = std::make_shared<MapElementsContainer>();
    _levelMap = _camera->addNew<LevelMap>();
    _levelMap->init(_elements, _setup.map, _setup.defender);
    const platform::TiledMap& tiles = *_levelMap->get_map().get_tiledMap();
    _highlights = _camera->addNew<HexagonalGridSprite>(tiles.tileWidth, tiles.tileHeight);
    _camera->addChild(_elements);
    _elements->depthSort();
    // The callback is the one place that sets _dragged. The next press clears it, so the click
    // that ends a drag can be told from a plain one.
    PanController::get_instance().init(_field, _camera, _levelMap->get_width(), _levelMap->get_height(),
                                       [this] { _dragged = true; });

    const auto backOverlay = _view->addNew<Sprite>();
    // This layer lies over the map and would otherwise catch the clicks meant for the cells.
    backOverlay->set_mouseEnabled(false);
    backOverlay->set_mouseChildren(false);
    _hud = platform::toolkit::buildLayout("ui/BattleHud.xml");
    _view->addChild(_hud);
    UIDirectorManager::get_instance().init(_view->addNew<Sprite>(), backOverlay, _hud);
}

void BattleScreen::listenToThePlayer() {
    // Wraps each reaction in the same guard: input is dropped during another side's turn, after
    // the battle is won, and while a move or an attack is under way. Subscriptions made past this
    // helper would lack the guard.
    const auto on = [this](Sprite& target, std::string_view type, auto react) {
        _scope += target.addEventListener<MouseEvent>(type, [this, react](const MouseEvent& event) {
            if (isHumanTurn() && !_locked) react(event);
        });
    };
    const auto onButton = [&](const char* id, std::function<void()> react) {
        on(_hud->require(id), MouseEvent::CLICK, [react](const MouseEvent&) { react(); });
    };
    const auto zoom = [](bool in) {
        in ? PanController::get_instance().zoomIn() : PanController::get_instance().zoomOut();
    };

    // Not on the field, where the camera would take any press listener for its own.
    on(*_view, MouseEvent::MOUSE_DOWN, [this](const MouseEvent&) { _dragged = false; });
    on(*_field, MouseEvent::CLICK, [this](const MouseEvent& tap) {
        // The click that follows a drag must not select or order anything.
        if (!_dragged) clickAt({tap.stageX, tap.stageY});
    });
    on(*_field, MouseEvent::MOUSE_WHEEL, [zoom](const MouseEvent& wheel) { zoom(wheel.delta > 0); });
    onButton("ZoomInButton", [zoom] { zoom(true); });
    onButton("ZoomOutButton", [zoom] { zoom(false); });
    onButton("DeployModeButton", [this] { toggleDeployMode(); });
    onButton("EndTurnButton", [this] { endTurn(); });
}

void BattleScreen::openLesson() {
    _hud->require("ZoomPanel").set_visible(false);
    // Everything that the lesson touches lies around this cell.
    const platform::Point middle = _levelMap->get_map().getCenterForOffsetCoordinate({9, 6})->point;
    // Brings that cell to (240, 360) on the stage: for a middle of (700, 500) the camera goes to
    // (-460, -140).
    _camera->set_position(240 - middle.x, 360 - middle.y);

    const auto onClick = [this](const MouseEvent& event) { clickAt({event.localX, event.localY}); };
    // The director gets the same actions that the player's listeners would call, so a lesson
    // follows the rules of a normal battle.
    TurnManager::get_instance().set_tutorialDirector(std::make_shared<TutorialDirector>(
        onClick, [this] { endTurn(); }, [this] { toggleDeployMode(); },
        [this]() -> OptionBox& { return _hud->require<OptionBox>("DeployEntry"); }, *_levelMap,
        _view->addNew<Sprite>()));
}

void BattleScreen::initializeMember(FactionMember& joined) {
    const TiledHexagonalMap& map = _levelMap->get_map();
    TacticalInfo& side = *joined.tacticalInfo;
    side.isPlaying = true;
    // Added to what the side already has, not set.
    side.deployPoints += map.deployPoints;
    TacticalInfoUtils::initializeDeployableUnits(joined);

    int order = 0;
    // Anyone but the defender falls to the attacker's list, a member that joins later included.
    for (const std::string& text : joined.id == _setup.defender ? map.defenderObjectives : map.attackerObjectives) {
        // The order rises even when a text yields no objective: if the second of three yields
        // none, the third still gets order 2.
        if (auto objective = ObjectiveFactory::get_instance().buildObjectiveFromString(text, order++))
            FactionsManager::get_instance().addObjectiveToFactionMember(joined.id, std::move(objective));
    }
    // An AI side plays by clicking cells and ending its turn, just as the pointer does, and so
    // passes through the same checks in click.
    if (side.aiDirector)
        side.aiDirector->start([this](graph::Center& cell) { click(cell); }, [this] { endTurn(); }, *_levelMap,
                               *_elements);
}

void BattleScreen::playTurnSoon() {
    // Not at once, or members with nothing to do would play whole rounds within one call.
    platform::delayedCall(_scope, 0, [this] { playTurn(); });
}

void BattleScreen::playTurn() {
    // The battle may have been won between the scheduling of this turn and now; returning here
    // also ends the chain of turns.
    if (!_winner.empty()) return;
    TacticalInfo& side = *currentMember().tacticalInfo;
    _hud->require("DeployPoints").set_text(std::to_string(side.deployPoints));
    PanController::get_instance().set_allowPanning(isHumanTurn());
    // Counter-attacks, and the AI's fear of them, go by the ranges of units whose turn it is not.
    for (const auto& unit : FactionsManager::get_instance().get_allUnits())
        unit->get_currentTurnInfo().attackRange = _levelMap->getAttackRange(*unit);
    for (const auto& building : side.get_buildings()) {
        // Healing comes before the side is told to start, so that a director plans with the healed
        // units.
        if (!building->canHeal()) continue;
        building->healCurrentUnit();
        UIDirectorManager::get_instance().dispatchEvent(
            SfxEvent(SfxEvent::EVENT_HEAL_UNIT, building->get_positionNode()));
    }
    // The lesson comes first: while it runs, it also leads a side that has an AI director.
    if (const auto lesson = TurnManager::get_instance().get_tutorialDirector()) {
        lesson->startTurn();
    } else if (side.aiDirector) {
        side.aiDirector->startTurn();
    }
}

void BattleScreen::endTurn() {
    // Drops the selection and its highlights, which belong to the member whose turn is ending.
    select(nullptr);
    // Deploy mode has to close while this member is still the current one, because
    // toggleDeployMode hides the zones that the current member may use.
    if (isDeploying()) toggleDeployMode();
    TurnManager::get_instance().endCurrentMemberTurn();
    playTurnSoon();
}

void BattleScreen::finish(const FactionMember& winner) {
    // From here on isHumanTurn is false and playTurn returns at once. The directors still have to
    // be stopped one by one, since they may act on their own.
    _winner = winner.id;
    TurnManager& turns = TurnManager::get_instance();
    turns.stop();
    if (const auto lesson = turns.get_tutorialDirector()) lesson->stop();
    for (const FactionMember* playing : turns.get_playingMembers()) {
        if (const auto& director = playing->tacticalInfo->aiDirector) director->stop();
    }
}

bool BattleScreen::isHumanTurn() const {
    // The order matters little for the result, but currentMember is asked only outside a lesson
    // and before a win.
    return !_setup.isLesson && _winner.empty() && !currentMember().tacticalInfo->aiDirector;
}

bool BattleScreen::isDeploying() const {
    // The panel's visibility is itself the state of deploy mode; no flag is kept beside it.
    return _hud->require("DeployModePanel").get_visible();
}

void BattleScreen::clickAt(platform::Point stagePoint) {
    // Cells are found in map coordinates, which shift with the camera. A point beside the map
    // gives no cell and is ignored.
    const platform::Point point = _camera->globalToLocal(stagePoint);
    if (graph::Center* cell = _levelMap->getCenterForXY(point.x, point.y)) click(*cell);
}

// The first case that fits wins. Deploy mode takes the click before any order to a unit, an attack
// comes before a move, and a click that fits no order changes the selection. With a unit selected,
// a click on an enemy in range attacks, one on a free cell in range moves, and one on the unit
// itself shows its attack range.
void BattleScreen::click(graph::Center& cell) {
    if (isDeploying()) {
        deploy(cell);
    } else if (_selected && _selected->canAttackCenter(cell)) {
        // Relies on canAttackCenter holding only for cells with a unit in them, since the content
        // is dereferenced.
        attack(*cell.content);
    } else if (_selected && _selected->canMoveTo(cell)) {
        move(cell);
    } else if (_selected && _selected == cell.content) {
        _highlights->clear();
        _highlights->paintCenters(_levelMap->getAttackRange(*_selected), StylePreset::STYLE_ATTACK_RANGE);
        // Nothing was locked here; the call is made for its event, which lets a director that
        // readied an attack go on.
        unlock();
    } else {
        // An empty cell or a unit that cannot be selected clears the selection.
        select(cell.content && cell.content->get_canBeSelected() ? cell.content : nullptr);
    }
}

// Null only clears. The attack range is handed over before the check for movement, so a unit that
// can no longer move can still attack.
void BattleScreen::select(Unit* unit) {
    _selected = unit;
    _highlights->clear();
    if (!unit) return;
    unit->startAttack(_levelMap->getAttackRange(*unit));
    _highlights->paintHexagon(*unit->get_positionNode(), StylePreset::STYLE_SELECTED_UNIT);
    if (!unit->get_canBeMoved()) return;
    const LevelMap::Cells range = _levelMap->getMovementRange(*unit);
    unit->startMovement(range);
    _highlights->paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
}

void BattleScreen::move(graph::Center& destination) {
    // Keeps the pointer out until the figure has arrived.
    _locked = true;
    _selected->proceedMovement();
    platform::tween(_selected->shared(), MOVE_SECONDS)
        .x(destination.point.x)
        .y(destination.point.y)
        .ease(platform::ease::linear)
        .onComplete(_scope, [this, unit = _selected, &destination] {
            // The unit takes its new cell only on arrival. It is then selected again, so that its
            // ranges are measured from there, and unlock comes last, so that a director that
            // answers finds everything in place.
            unit->endMovement(&destination);
            _elements->depthSort();
            select(unit);
            unlock();
        });
}

void BattleScreen::attack(Unit& target) {
    // Taken before select(nullptr), which empties _selected.
    const std::shared_ptr<Unit> attacker = _selected->shared();
    select(nullptr);
    _locked = true;
    attacker->attack(target);
    attacker->endAttack(&target);
    // The blows are settled already; the delay leaves the fallen in view for a moment. The shared
    // pointers keep both units alive until then. Both are checked, as a counter-attack can kill
    // the attacker.
    platform::delayedCall(_scope, ATTACK_SECONDS, [this, attacker, struck = target.shared()] {
        removeIfDead(*struck, *attacker);
        removeIfDead(*attacker, *struck);
        unlock();
    });
}

void BattleScreen::removeIfDead(Unit& unit, const Unit& killer) {
    if (!unit.get_isDead()) return;
    // The kill is credited while the unit is still registered. The caller's shared pointer keeps
    // it alive through its removal from the game and from the display.
    member(killer.get_owner()).tacticalInfo->awardKill(unit.shared());
    FactionsManager::get_instance().destroyUnit(unit);
    unit.removeFromParent();
}

void BattleScreen::deploy(graph::Center& cell) {
    tactic::TacticBehaviour rules(currentMember(), *_levelMap);
    const bool hasOne = rules.canDeployUnits() && currentMember().tacticalInfo->deployableUnits.contains("MORTAR");
    // The cell must be free, the rules must allow a mortar, and its entry must be selected;
    // otherwise the click does nothing and deploy mode stays open.
    if (cell.content || !hasOne || !_hud->require<OptionBox>("DeployEntry").get_selected()) return;
    if (const auto unit = rules.deployUnit("MORTAR", cell)) {
        _elements->addChild(unit);
        _elements->depthSort();
    }
    // Shown anew from the side's own count, whether or not a unit was placed.
    _hud->require("DeployPoints").set_text(std::to_string(currentMember().tacticalInfo->deployPoints));
}

void BattleScreen::toggleDeployMode() {
    const bool open = !isDeploying();
    _hud->require("DeployModePanel").set_visible(open);
    TiledHexagonalMap& map = _levelMap->get_map();
    // Cells may share a zone. Each sets it to the same state instead of flipping it, so the
    // repetition does no harm, and the map is rendered once at the end.
    for (const graph::Center& cell : map.centers) {
        if (cell.deployZone && currentMember().canDeployIn(*cell.deployZone))
            map.changeDeployZoneVisibility(*cell.deployZone, open);
    }
    _levelMap->render();
}

void BattleScreen::unlock() {
    // Cleared before the event goes out: a director may answer with its next move within the call,
    // and that locks the screen again. A human side gets no event.
    _locked = false;
    if (const auto lesson = TurnManager::get_instance().get_tutorialDirector()) {
        lesson->get_eventDispatcher().dispatchEvent(platform::Event(TutorialDirector::EVENT_UNLOCK));
    } else if (const auto& director = currentMember().tacticalInfo->aiDirector) {
        director->get_eventDispatcher().dispatchEvent(platform::Event(BaseAIDirector::EVENT_UNLOCK));
    }
}

}  // namespace support
