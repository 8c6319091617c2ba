/*
 * Fills and places the panel for one province at a time. init stores the province, its owner and
 * the tap, and from then on each frame refreshes the timer and the options while a resize places
 * the panel anew. close empties the province and the owner, which is what stops both. The attack
 * and sabotage buttons change nothing themselves but send events through eventDispatcher, while
 * the realm buttons go through the UIEventListener and then close the panel.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"

#include <algorithm>

#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/controllers/stateStrategicMap/ModifyTimerEvent.h"
#include "currentGame/states/controllers/stateStrategicMap/PlayerAttackProvinceEvent.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/ui/UIEventListener.h"
#include "currentGame/ui/events/UIFlowEvent.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Numbers.h"
#include "platform/toolkit/Components.h"

namespace currentGame {
namespace {

using namespace platform::toolkit;
using Tooltip = StateStrategicMap_MemberDetailTooltipController;

constexpr double MARGIN = 10;
constexpr double RING_SCALE = 0.8;

/// By the level that the timer is knocked back to.
constexpr std::string_view SABOTAGE_EVENTS[] = {
    ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_0, ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_1,
    ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_2, ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_3};

// Returns the clip so that the constructor can place a symbol and hand it to its button controller
// in one expression.
platform::SpritePtr addSymbol(SpriteContainer& container, std::string_view symbol, std::string name) {
    const auto clip = platform::Symbols::create(symbol);
    clip->set_name(std::move(name));
    container.set_sprite(clip);
    return clip;
}

/// Along one axis: after the tap, or before it where there is no room, and never off the screen.
double placeBeside(double tap, double size, double screenSize) {
    return tap + MARGIN + size > screenSize ? std::max(tap - MARGIN - size, 0.0) : tap + MARGIN;
}

}  // namespace

Tooltip::StateStrategicMap_MemberDetailTooltipController()
    : LayoutController("ui/states/StateStrategicMap/MemberDetailTooltip.xml"),
      _units(require("Units")),
      _divider(require("Divider")),
      _attackOptions(require("AttackOptions")),
      _playerOptions(require("PlayerOptions")),
      _sabotageButton("sabotageButton",
                      addSymbol(require<SpriteContainer>("SabotageContainer"), "BigSabotageButtonMc", "sabotageButton"),
                      [this] { onSabotageClicked(); }),
      _attackButton("attackButton",
                    addSymbol(require<SpriteContainer>("AttackProvinceContainer"), "BigAttackButtonMc", "attackButton"),
                    [this] { onAttackClicked(); }),
      _sabotageTextController(_sabotageButton.get_asset()->child("text")) {
    _organizationBar.get_view()->set_scale(RING_SCALE);
    require<SpriteContainer>("Organization").set_sprite(_organizationBar.get_view());

    bindRealmButton("PlayerInfrastructureButton", UIFlowEvent::EVENT_SHOW_INFRASTRUCTURE_TAB);
    bindRealmButton("PlayerFactoriesButton", UIFlowEvent::EVENT_SHOW_FACTORY_TAB);
    bindRealmButton("PlayerTrainButton", UIFlowEvent::EVENT_SHOW_TRAIN_TAB);
    bindRealmButton("PlayerArmyButton", UIFlowEvent::EVENT_SHOW_ARMY_TAB);

    _scope += get_view()->addEventListener(platform::Event::ENTER_FRAME, [this] {
        // While the panel is closed there is no owner, and the refreshes below would dereference
        // null.
        if (_currentId) refreshAll();
    });
    _scope += get_view()->listenToResize([this] {
        if (_currentId) rePosition();
    });
    // Puts the panel into the same closed state as later calls do, so the layout does not show
    // before the first init.
    close();
}

// The view of the event name is kept in the callback, so it has to refer to a constant that
// outlives the panel.
void Tooltip::bindRealmButton(std::string_view buttonId, std::string_view tabEvent) {
    require<Button>(buttonId).set_onClick([this, tabEvent](UIEvent&) {
        // The tab is announced before the screen that it belongs to.
        UIEventListener::get_instance().dispatchEvent(UIFlowEvent(tabEvent));
        UIEventListener::get_instance().dispatchEvent(UIFlowEvent(UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE));
        close();
    });
}

// The province has to have an owner, who is used without a check.
void Tooltip::init(const std::string& provinceId, platform::Point tap) {
    const ProvincesManager& provinces = ProvincesManager::get_instance();
    FactionMember* owner = provinces.getOwner(provinceId);
    // The army is the one part not refreshed on each frame. Its tiles are rebuilt when the owner
    // differs from the last, which includes any opening after a close, since that sets the owner
    // to null. Going straight from one castle to another of the same faction keeps them.
    if (std::exchange(_currentMember, owner) != owner) refreshArmy(*owner->strategicInfo->idleEngine);
    _currentId = provinceId;
    _tap = tap;

    require("MemberName").set_text(owner->name);
    require("MemberName").set_color(static_cast<std::uint32_t>(owner->icolor));
    require("ProvinceName").set_text(provinces.getProvinceById(provinceId)->name);
    get_view()->set_visible(true);
    // Comes before the placing, because showing or hiding the options can change the panel's size.
    refreshAll();
    rePosition();

    TutorialManager& tutorial = TutorialManager::get_instance();
    // These two provinces are steps of the tutorial, reported whenever their panel opens.
    if (provinceId == "P1") tutorial.report(TutorialStepEvent::STEP_OPEN_CASTLE_POPUP);
    if (provinceId == "P2") tutorial.report(TutorialStepEvent::STEP_READY_TO_ATTACK_P2);
}

void Tooltip::close() {
    get_view()->set_visible(false);
    _currentMember = nullptr;
    _currentId.reset();
}

void Tooltip::refreshAll() {
    refreshOrganizationTimer();
    refreshAttackOptions();
    refresPlayerOptionsButtons();
    // Has to come last, as it reads the visibility that the two calls above have just set.
    _divider.set_visible(_attackOptions.get_visible() || _playerOptions.get_visible());
}

void Tooltip::refreshArmy(const IdleEngine& engine) {
    _units.removeAllComponents();
    auto shown = engine.getOrderedProducts(false, true);
    // Reversed before it is cut, so the end of the list survives: of eight products A to H, the
    // panel shows H, G, F, E, D, C. A shorter list is shown whole.
    std::ranges::reverse(shown);
    shown.resize(std::min<std::size_t>(shown.size(), MAX_SHOWN_UNITS));
    for (const std::string& id : shown) {
        initNewUnit(id, platform::toInt(engine.getResourceStatus(id)->owned));
    }
}

void Tooltip::initNewUnit(const std::string& unitId, int count) {
    const auto tile = buildLayout("ui/states/StateIdleTechTree/NewUnit.xml");
    tile->set_id(unitId);
    tile->require<Image>("UnitIcon")
        .set_resource(UnitFactory::get_instance().getBitmapForId(unitId, DEF::UNIT_SCALE_IN_UI, "blue"));
    tile->require("UnitCount").set_text("x" + std::to_string(count));
    _units.addComponent(tile);
}

void Tooltip::refreshOrganizationTimer() {
    _organizationBar.update(_currentMember->strategicInfo->get_actionTimer());
}

void Tooltip::refreshAttackOptions() {
    const FactionMember& player = *FactionsManager::get_instance().get_primaryPlayer();
    // All four conditions must hold. The search for attackable provinces stands last, so it is
    // skipped on frames where a simpler test already fails.
    const bool canAttack = _currentMember->cpuControlled && player.strategicInfo->get_canAttack() &&
                           player.strategicInfo->hasAnyDeployableUnit() &&
                           std::ranges::count(StrategicInfoUtils::getAttackableProvinces(player), *_currentId) > 0;
    _attackOptions.set_visible(canAttack);
    // Left alone while hidden; the button is brought up to date in the same call that shows it.
    if (canAttack) refreshSabotageButton();
}

void Tooltip::refresPlayerOptionsButtons() {
    _playerOptions.set_visible(_currentMember->isPrimaryPlayer);
}

void Tooltip::refreshSabotageButton() {
    // At level 0 there is nothing to knock back, so the button is disabled and its text says 0.
    const bool hasLevelToLose = _currentMember->strategicInfo->get_actionTimer().get_currentLevel() > 0;
    // Setting it anyway would put out the button's highlight on every frame.
    if (_sabotageButton.get_enabled() != hasLevelToLose) _sabotageButton.set_enabled(hasLevelToLose);
    _sabotageTextController.set_text(hasLevelToLose ? "1" : "0");
}

void Tooltip::rePosition() {
    Component& view = *get_view();
    // Each axis is placed on its own. For a panel 300 wide on a screen of 800, a tap at 200 puts
    // it at 210. A tap at 600 would need 600 + 10 + 300 = 910, so it goes before the tap, to 290.
    view.set_position(placeBeside(_tap.x, view.get_width(), DEF::SCREEN_WIDTH),
                      placeBeside(_tap.y, view.get_height(), DEF::SCREEN_HEIGHT));
    // The spots are stage positions, so they are registered again after each move.
    registerTutorialSpots();
}

void Tooltip::registerTutorialSpots() {
    TutorialManager& tutorial = TutorialManager::get_instance();
    tutorial.registerCoordinate(TutorialCoordinate::ATTACK_DETAIL_BUTTON,
                                require("AttackProvinceContainer").get_stageCenter());
    tutorial.registerCoordinate(TutorialCoordinate::INFRASTRUCTURE_DETAIL_BUTTON,
                                require("PlayerInfrastructureButton").get_stageCenter());
}

void Tooltip::onSabotageClicked() {
    const int level = _currentMember->strategicInfo->get_actionTimer().get_currentLevel();
    // The event names the level below the current one: level 2 takes index 1, which is LEVEL_1.
    // The table serves levels 1 to 4, and the check keeps level 0 from reading before its start.
    if (level > 0) eventDispatcher.dispatchEvent(ModifyTimerEvent(SABOTAGE_EVENTS[level - 1], _currentMember));
}

void Tooltip::onAttackClicked() {
    eventDispatcher.dispatchEvent(
        PlayerAttackProvinceEvent(PlayerAttackProvinceEvent::EVENT_PLAYER_ATTACK_PROVINCE, *_currentId));
}

}  // namespace currentGame
