/*
 * Runs the economy screen on the player's idle engine. The TABS table supplies the panels, the
 * events that select them, the tutorial steps they report and the spots they register. init sets
 * up the buildings and training components on those panels; update refreshes the money texts and
 * the training, then returns _exitForm, through which the screen asks to swap with the map.
 * Showing and hiding both run through changeUIVisibility, which slides the panel while the
 * backdrop fades.
 */
#include "currentGame/states/idle/StateIdleTechTree.h"

#include <array>

#include <fmt/format.h>

#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/Scenery.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_UnitDetailController.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "currentGame/states/popups/StateSettings.h"
#include "currentGame/states/substates/StateIdleTechTree_Buildings.h"
#include "currentGame/states/substates/StateIdleTechTree_Training.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "currentGame/ui/UIEventListener.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Tween.h"
#include "platform/display/Bitmap.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/facades/ShareFacade.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

/// How far the hidden screen lies below its place, in its own heights.
constexpr double PANEL_HIDE_PERCENT = 2;
constexpr double SLIDE_SECONDS = 0.7;

// A row of TABS, which the loops below go through; a tab left out of it gets no panel, listener or
// tutorial spot. An empty tutorialStep means that showPanel reports nothing.
struct Tab {
    const char* button;
    const char* panelSymbol;
    std::string_view selectingEvent;
    std::string_view tutorialStep;
    TutorialCoordinate spot;
};

constexpr Tab INFRASTRUCTURE{"infrastructureTabButton", "InfrastructureTabMc",
                             UIFlowEvent::EVENT_SHOW_INFRASTRUCTURE_TAB, "", TutorialCoordinate::INFRASTRUCTURE_TAB};
constexpr Tab FACTORIES{"factoryTabButton", "FactoryTabMc", UIFlowEvent::EVENT_SHOW_FACTORY_TAB,
                        TutorialStepEvent::STEP_FACTORY_TAB, TutorialCoordinate::FACTORY_TAB};
constexpr Tab TRAINING{"trainTabButton", "TrainTabMc", UIFlowEvent::EVENT_SHOW_TRAIN_TAB,
                       TutorialStepEvent::STEP_TRAIN_TAB, TutorialCoordinate::TRAIN_TAB};
constexpr Tab ARMY{"armyTabButton", "ArmyTabMc", UIFlowEvent::EVENT_SHOW_ARMY_TAB, TutorialStepEvent::STEP_ARMY_TAB,
                   TutorialCoordinate::ARMY_TAB};
constexpr std::array TABS{INFRASTRUCTURE, FACTORIES, TRAINING, ARMY};

/// By `UpgradeMode`, which is also the order in which taps go through them.
constexpr std::array MULTIPLIER_ICONS{"1x", "10x", "max"};

// A free function because its result is an argument of the base constructor, when no member of the
// screen exists yet.
varesk::StateSymbolUI::TabPanels createPanels() {
    varesk::StateSymbolUI::TabPanels panels;
    for (const Tab& tab : TABS) panels.set(tab.button, platform::Symbols::create(tab.panelSymbol));
    return panels;
}

}  // namespace

// The player must already have its strategic info and idle engine. The screen keeps references to
// the player, the scenario and the engine, so all three must outlive it.
StateIdleTechTree::StateIdleTechTree(FactionMember& player, const Scenario& scenario)
    : StateSymbolUI("StateIdleTechTreeMc",
                    {{"closeButton", [this] { onMapButton(); }},
                     {"settingsButton", [this] { onSettings(); }},
                     {"shareButton", [this] { onShare(); }}},
                    INFRASTRUCTURE.button, createPanels()),
      _player(player),
      _scenario(scenario),
      _idleEngine(*player.strategicInfo->idleEngine) {
    _continueUpdatingWhileInStack = true;
}

// Defined here, where the component types held by unique_ptr are complete; the header only
// declares them.
StateIdleTechTree::~StateIdleTechTree() = default;

void StateIdleTechTree::init(const platform::SpritePtr& container) {
    StateSymbolUI::init(container);
    _background->child("townDockPoint")
        ->addNew<platform::Bitmap>(platform::Assets::getBitmapData(Scenery::townOf(_scenario)));
    _goldText.emplace(_background->child("moneyText"));
    _incomeText.emplace(_background->child("incomeText"));
    _timeCorrection = GameState::current().get_settings().getTimeCorrectionMultiplier(_player.cpuControlled);
    _multiplierButton.emplace("", _background->child("multiplierButton"), [this] { onMultiplierSelectionChange(); });
    updateMultiplierIcon();

    _tabPanelContainer = _background->child("tabPanelContainer");
    for (const auto& [button, panel] : _tabPanels) _tabPanelContainer->addChild(panel);
    _buildingsComponent = std::make_unique<StateIdleTechTree_Buildings>(*this);
    _trainingComponent = std::make_unique<StateIdleTechTree_Training>(*this);
    _buildingsComponent->init();
    _trainingComponent->init();
    // Only now: the cards have told the tutorial where they stand while the screen shows.
    _background->set_y(_background->get_height() * PANEL_HIDE_PERCENT);

    _unitDetailTooltipController = std::make_unique<StateIdleTechTree_UnitDetailController>(false);
    _background->addChild(_unitDetailTooltipController->get_view());

    for (const Tab& tab : TABS) {
        // The listener holds a reference into TABS, which has static storage and so stays valid
        // however long the listener lives.
        _scope += UIEventListener::get_instance().addEventListener(tab.selectingEvent,
                                                                   [this, &tab] { onChangeTab(tab.button); });
    }
}

int StateIdleTechTree::update() {
    // A pause also holds back an exit: _exitForm is kept and goes out on the first update after
    // the pause.
    if (inPause() || GameController::get_instance().get_paused()) return CONTINUE;
    updateMoneyTexts();
    _trainingComponent->update();
    return _exitForm;
}

void StateIdleTechTree::show() {
    // The exchange clears the flag, so just the first call takes this branch. It skips the base's
    // show and leaves the swap to the next update that is not paused.
    if (std::exchange(_firstShow, false)) {
        _exitForm = SWITCH_WITH_PREVIOUS;
        return;
    }
    StateSymbolUI::show();
}

void StateIdleTechTree::destroy() {
    // The components were given this screen and work on its panels, so they go before the panels
    // are detached and the base is torn down.
    _buildingsComponent.reset();
    _trainingComponent.reset();
    _multiplierButton.reset();
    if (_tabPanelContainer) _tabPanelContainer->removeChildren();
    StateSymbolUI::destroy();
}

void StateIdleTechTree::onMapButton() {
    TutorialManager::get_instance().report(TutorialStepEvent::STEP_CLOSE_TABS);
    _exitForm = SWITCH_WITH_PREVIOUS;
}

void StateIdleTechTree::showUnitTooltip(const std::string& unitId, double stageX, double stageY) {
    _unitDetailTooltipController->show(unitId, stageX, stageY);
}

void StateIdleTechTree::hideUnitTooltip() {
    _unitDetailTooltipController->hide();
}

// Tests whether taps reach the children of the screen as a whole and of the army panel. The panel
// alone is not enough, since it can stay selected while the map is in front.
bool StateIdleTechTree::get_showsArmy() const {
    return _background->get_mouseChildren() && get_armyPanel().get_mouseChildren();
}

platform::Sprite& StateIdleTechTree::get_infrastructurePanel() const {
    return *_tabPanels.at(INFRASTRUCTURE.button);
}

platform::Sprite& StateIdleTechTree::get_factoryPanel() const {
    return *_tabPanels.at(FACTORIES.button);
}

platform::Sprite& StateIdleTechTree::get_trainPanel() const {
    return *_tabPanels.at(TRAINING.button);
}

platform::Sprite& StateIdleTechTree::get_armyPanel() const {
    return *_tabPanels.at(ARMY.button);
}

void StateIdleTechTree::showPanel(const std::string& tabId) {
    StateSymbolUI::showPanel(tabId);
    for (const Tab& tab : TABS) {
        if (tabId == tab.button && !tab.tutorialStep.empty()) TutorialManager::get_instance().report(tab.tutorialStep);
    }
}

void StateIdleTechTree::onChangeTab(const std::string& tabId) {
    selectPanel(tabId);
}

void StateIdleTechTree::onSettings() {
    openPopup(std::make_shared<StateSettings>());
}

void StateIdleTechTree::onShare() {
    varesk::AnalyticsFacade::get_instance().trackPageView("ShareButtonIdleTech");
    varesk::ShareFacade::get_instance().shareScreenshot(
        *_parent, std::string(DEF::GAME_NAME),
        fmt::format("I'm playing {}! Get it now!\n{}", DEF::GAME_NAME, DEF::APP_URL()));
}

void StateIdleTechTree::onMultiplierSelectionChange() {
    // Wraps round: from index 2, the max mode, 2 + 1 = 3 and 3 % 3 = 0, back to 1x.
    // MULTIPLIER_ICONS must therefore have one entry for each mode.
    const auto next = (static_cast<std::size_t>(_idleEngine.upgradeMode) + 1) % MULTIPLIER_ICONS.size();
    _idleEngine.upgradeMode = static_cast<UpgradeMode>(next);
    updateMultiplierIcon();
    _buildingsComponent->updateIdleBuildingsUpgrade();
}

void StateIdleTechTree::updateMultiplierIcon() {
    _multiplierButton->set_icon(MULTIPLIER_ICONS.at(static_cast<std::size_t>(_idleEngine.upgradeMode)));
}

// A text is rewritten just when its value changes. Both remembered values start as not-a-number,
// which equals nothing, so the first call fills both texts.
void StateIdleTechTree::updateMoneyTexts() {
    const double money = _idleEngine.get_money();
    if (std::exchange(_shownMoney, money) != money) _goldText->set_text(moneyText(money));
    // The rate is per game second, the text per real second: at 2 real seconds to a game second, a
    // rate of 100 reads as 50.
    const double income = _idleEngine.globalIncomeRate / _timeCorrection;
    if (std::exchange(_shownIncome, income) != income) {
        _incomeText->set_text(varesk::NumberUtil::simplifyBigNumber(income) + " $/s");
    }
}

// Registers the origins of the tab buttons and the close button in stage coordinates. These go
// stale when the panel moves, so this runs again after each slide.
void StateIdleTechTree::updateCoordinates() {
    const auto registerSpot = [this](TutorialCoordinate spot, const char* child) {
        TutorialManager::get_instance().registerCoordinate(spot, _background->child(child)->localToGlobal({}));
    };
    for (const Tab& tab : TABS) registerSpot(tab.spot, tab.button);
    registerSpot(TutorialCoordinate::CLOSE_TABS, "closeButton");
}

void StateIdleTechTree::changeUIVisibility(bool visible) {
    UIDirectorManager::get_instance().changeSpriteVisibility(_background, visible, UIHideDirection::BOTTOM,
                                                             SLIDE_SECONDS, PANEL_HIDE_PERCENT);
    button("closeButton").set_visible(visible);
    // A finished hide leaves the panel invisible, so it must be turned on before it can be seen
    // sliding in.
    if (visible) {
        _background->set_visible(true);
    } else {
        setCornerButtonsVisible(false);
        hideUnitTooltip();
    }
    // The backdrop looks gone long before its fade ends, and must not swallow the first tap on the map.
    _blackBackground->set_mouseEnabled(visible);
    // The fade is given the same duration as the slide, so the panel should have arrived when the
    // handler switches its visibility and registers the spots.
    platform::tween(_blackBackground, SLIDE_SECONDS).alpha(visible ? 1 : 0).onComplete(_scope, [this, visible] {
        _background->set_visible(visible);
        setCornerButtonsVisible(visible);
        updateCoordinates();
    });
}

void StateIdleTechTree::setCornerButtonsVisible(bool visible) {
    button("settingsButton").set_visible(visible);
    button("shareButton").set_visible(visible);
}

}  // namespace currentGame
