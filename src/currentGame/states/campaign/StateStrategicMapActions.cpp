// What the player's taps on the map do, and the ways from the map to other screens.
#include <fmt/format.h>

#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/rewards/kinds/ModifyTimerReward.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "currentGame/states/campaign/StateSendUnitsToScenario.h"
#include "currentGame/states/campaign/StateStrategicBattle.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/ModifyTimerEvent.h"
#include "currentGame/states/controllers/stateStrategicMap/PlayerAttackProvinceEvent.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"
#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "currentGame/states/popups/StatePowerResetPopup.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "currentGame/states/popups/StateSettings.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/ui/UIEventListener.h"
#include "currentGame/ui/events/UIFlowEvent.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Trace.h"
#include "platform/display/MouseEvent.h"
#include "varesk/facades/AchievementsFacade.h"
#include "varesk/facades/AdsFacade.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/facades/ShareFacade.h"

namespace currentGame {
namespace {

// Turns taps, button presses and tooltip events into pop-ups, a switch to the economy screen or a
// departure from the map. A tap is tested against the gateways, then against the provinces; a
// first tap on a province opens its tooltip and a second one acts on it. Pop-ups open at once,
// while a switch only sets _exitForm and a departure only sets _departure, both of which update
// passes on. The first departure is final: gotoTacticaBattle and gotoScenario return at once when
// one is set.
constexpr std::pair<std::string_view, ModifyTimerRewardType> TIMER_REWARDS[] = {
    {ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_1, ModifyTimerRewardType::SPEED_UP_LEVEL_1},
    {ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_2, ModifyTimerRewardType::SPEED_UP_LEVEL_2},
    {ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_3, ModifyTimerRewardType::SPEED_UP_LEVEL_3},
    {ModifyTimerEvent::EVENT_BOOST_ORGANIZATION_LEVEL_MAX, ModifyTimerRewardType::SPEED_UP_LEVEL_MAX},
    {ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_0, ModifyTimerRewardType::SABOTAGE_LEVEL_0},
    {ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_1, ModifyTimerRewardType::SABOTAGE_LEVEL_1},
    {ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_2, ModifyTimerRewardType::SABOTAGE_LEVEL_2},
    {ModifyTimerEvent::EVENT_SABOTAGE_ORGANIZATION_LEVEL_3, ModifyTimerRewardType::SABOTAGE_LEVEL_3}};

/// By the level that the timer has reached; a full one has none.
constexpr ModifyTimerRewardType BOOSTS[] = {
    ModifyTimerRewardType::SPEED_UP_LEVEL_1, ModifyTimerRewardType::SPEED_UP_LEVEL_2,
    ModifyTimerRewardType::SPEED_UP_LEVEL_3, ModifyTimerRewardType::SPEED_UP_LEVEL_MAX};

// Read at the moment the duel is made. The duel keeps the number as a constant, so whatever the
// timer does afterwards no longer affects it.
double battleBonusOf(const FactionMember& member) {
    return StrategicInfoUtils::getBattleBonus(member.strategicInfo->get_actionTimer().get_progress());
}

}  // namespace

// The keys are the ids of buttons in the layout. The constructor stores this table before init has
// made any controller, which works because the handlers look at the members only when a button is
// pressed.
StateStrategicMap::Callbacks StateStrategicMap::buttonCallbacks() {
    return {{"SettingsButton", [this] { onSettingsButton(); }},
            {"ShareButton", [this] { onShare(); }},
            {"FastTimerButton", [this] { onFastTimer(); }},
            {"AchievementsButton", [this] { onAchievements(); }},
            // For trying the services out: the shipped layout has none of these buttons.
            {"InterstitialButton", [this] { onInterstitialTest(); }},
            {"RewardsButton", [this] { onRewardsTest(); }},
            {"RateButton", [this] { onRateTest(); }}};
}

// Must run after the tooltip controller has been made. All the subscriptions go into _scope,
// including the one on the UI listener, which is shared and not owned by this screen.
void StateStrategicMap::listenToTooltip() {
    platform::EventDispatcher& tooltip = _memberDetailTooltipController->eventDispatcher;
    // Adds one listener for each row of the table. The reward type is copied into the lambda, so
    // EVENT_SABOTAGE_ORGANIZATION_LEVEL_2, for example, arrives as SABOTAGE_LEVEL_2 together with
    // the member named in the event, whose pointer must not be null.
    for (const auto& [eventType, rewardType] : TIMER_REWARDS) {
        _scope += tooltip.addEventListener<ModifyTimerEvent>(
            eventType,
            [this, type = rewardType](const ModifyTimerEvent& event) { onModifyTimer(type, *event.player); });
    }
    _scope += tooltip.addEventListener<PlayerAttackProvinceEvent>(
        PlayerAttackProvinceEvent::EVENT_PLAYER_ATTACK_PROVINCE,
        [this](const PlayerAttackProvinceEvent& event) { onPlayerAttacksProvince(event.provinceId); });
    _scope += UIEventListener::get_instance().addEventListener(UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE,
                                                               [this] { onIdleButton(); });
}

void StateStrategicMap::onClickOverProvinces(const platform::MouseEvent& event) {
    const platform::Point tap{event.stageX, event.stageY};
    // Gateways come first: where one overlaps a province, the tap counts for the gateway and the
    // tooltip is left as it is.
    if (const auto scenarioId = _realmView->determineGatewayId(tap)) return gotoScenario(*scenarioId);

    const auto provinceId = _realmView->determineProvinceId(tap);
    // A tap beside all provinces drops the selection and closes the tooltip.
    if (!provinceId) {
        _realmView->updateSelectedProvince();
        return _memberDetailTooltipController->close();
    }
    // A province under attack takes neither a first nor a second tap; a tooltip that is already
    // open stays.
    if (_realmView->isUnderAttack(*provinceId)) return;
    // A second tap is recognised by the province that the tooltip holds, not by time, so any pause
    // between the two taps will do.
    if (_memberDetailTooltipController->get_currentProvinceId() == provinceId) return onSecondClick(*provinceId);
    _memberDetailTooltipController->init(*provinceId, tap);
}

void StateStrategicMap::onMoveOutProvinces() {
    _realmView->updateSelectedProvince();
}

void StateStrategicMap::onSecondClick(const std::string& provinceId) {
    // Played before the checks, so the castle answers the tap even when nothing else follows.
    _realmView->playButton(provinceId, "click");
    const StrategicInfo& realm = *_player.strategicInfo;
    if (realm.ownsProvince(provinceId)) {
        // Left open, the tooltip would still lie over the neighbouring castles when the player comes back. In the
        // first realm it covers the enemy castle at which the tutorial then points, and a tap on the hand would
        // land on the tooltip's realm buttons instead.
        _memberDetailTooltipController->close();
        _realmView->updateSelectedProvince();
        return onIdleButton();
    }
    // These two refusals are silent. Only a missing army is explained to the player, and only when
    // the attack would otherwise have been possible.
    if (!realm.get_canAttack() || !_realmView->isAttackable(provinceId)) return;
    if (!realm.hasAnyDeployableUnit()) return say("You have to build an army first!");
    onPlayerAttacksProvince(provinceId);
}

void StateStrategicMap::onIdleButton() {
    TutorialManager::get_instance().report(TutorialStepEvent::STEP_OPEN_CASTLE);
    // Only a request: update returns it, and show and hide both set it back to CONTINUE. The
    // tooltip's event and a second tap on the player's own castle both end up here.
    _exitForm = SWITCH_WITH_PREVIOUS;
}

void StateStrategicMap::onPlayerAttacksProvince(const std::string& provinceId) {
    // The owner is looked up when the attack is launched, not when the tooltip was opened, so a
    // province that has changed hands meanwhile is defended by its new owner.
    gotoTacticaBattle(_player, {&_player}, {ProvincesManager::get_instance().getOwner(provinceId)}, provinceId);
}

void StateStrategicMap::gotoTacticaBattle(FactionMember& /*member*/, const Members& attackers, const Members& defenders,
                                          const std::string& provinceId) {
    // Has to come before the duel is constructed, since construction already saves it as under
    // way. A second duel would be saved although the map is leaving for the first. The tutorial
    // step below is likewise reported only for a duel that does start.
    if (_departure) return;
    if (provinceId == "P2" && isTutorialRealm()) {
        TutorialManager::get_instance().report(TutorialStepEvent::STEP_ATTACK_P2);
    }
    // Only the first of each list fights, and further members are ignored. Neither list may be
    // empty: at(0) would throw std::out_of_range.
    FactionMember& attacker = *attackers.at(0);
    FactionMember& defender = *defenders.at(0);
    _departure = std::make_shared<StateStrategicBattle>(attacker, defender, provinceId, battleBonusOf(attacker),
                                                        battleBonusOf(defender));
}

void StateStrategicMap::gotoScenario(const std::string& scenarioId) {
    if (_departure) return;
    // A locked realm only opens the expedition pop-up: nothing is saved here, the music plays on
    // and no departure is set, so the map stays. The id must belong to an existing scenario, as
    // the result of the lookup is dereferenced.
    if (!GameState::current().isScenarioUnlocked(scenarioId)) {
        return openPopup(std::make_shared<StateSendUnitsToScenario>(*Scenario::get(scenarioId), _player));
    }
    // The present realm is saved before the entry into the next one is constructed, because that
    // construction writes a save of its own.
    GameStateController::get_instance().save();
    // Makes destroy stop the map's music at once instead of fading it out.
    _fadeOutMusic = false;
    _departure = std::make_shared<StateInitScenario>(scenarioId);
}

void StateStrategicMap::onModifyTimer(ModifyTimerRewardType type, FactionMember& member) {
    const auto reward = std::make_shared<ModifyTimerReward>(type, member);
    // With a cost of 50 and 30 diamonds in hand, 20 are missing and the message names that number.
    // With exactly 50 in hand the result is 0, and the reward is offered.
    const double missing = reward->get_cost().amount - GameState::current().premiumCoins;
    if (missing <= 0) return offerReward(reward);
    showInfo(fmt::format("Insufficient diamonds!\n\nYou need {} more diamonds!", platform::toInt(missing)));
}

void StateStrategicMap::onFastTimer() {
    // This mode refuses the boost before the timer's level is even looked at.
    if (GameState::current().get_settings().difficulty == DifficultyMode::DIFFICULT_IRONMAN) {
        return showInfo("Not available in Iron Man\n\n:)");
    }
    const int level = _player.strategicInfo->get_actionTimer().get_currentLevel();
    // Level 0 picks SPEED_UP_LEVEL_1 and level 3 picks SPEED_UP_LEVEL_MAX. At level 4 the table
    // has no entry, and the tap does nothing. The signed size keeps the comparison with the int
    // level free of sign conversion.
    if (level < std::ssize(BOOSTS)) offerReward(std::make_shared<ModifyTimerReward>(BOOSTS[level], _player));
}

void StateStrategicMap::offerReward(const std::shared_ptr<Reward>& reward) {
    // The reward builds its own payment pop-up. It is handed a plain pointer to the news panel's
    // controller, which this screen goes on owning.
    openPopup(reward->buildValidatorStatePopupWithInfoFeedback(_infoTextController.get()));
}

void StateStrategicMap::showInfo(std::string message) {
    openPopup(std::make_shared<StateConfirmationPopup>(ConfirmationTitle::INFO, std::move(message),
                                                       std::vector{ConfirmationResult::OK}));
}

void StateStrategicMap::onSettingsButton() {
    openPopup(std::make_shared<StateSettings>());
}

void StateStrategicMap::onPowerRestartButton() {
    openPopup(std::make_shared<StatePowerResetPopup>());
}

void StateStrategicMap::onShare() {
    varesk::AnalyticsFacade::get_instance().trackPageView("ShareButton");
    // The picture is taken of the parent, which holds the map layer and the coin counters as well
    // as the UI.
    varesk::ShareFacade::get_instance().shareScreenshot(*_parent, std::string(DEF::GAME_NAME),
                                                        "I'm playing Corvantis! Get it now!\n" + DEF::APP_URL());
}

void StateStrategicMap::onAchievements() {
    varesk::AchievementsFacade::get_instance().showAchievements();
}

void StateStrategicMap::onInterstitialTest() {
    varesk::AdsFacade::get_instance().showInterstitial(varesk::AdType::ADMOB);
}

void StateStrategicMap::onRewardsTest() {
    // A trial run: a granted reward is only traced and nothing is credited to the player. One
    // handler serves both of the last two callbacks, so the trace does not tell them apart.
    const auto granted = [](const std::string&, int) { platform::trace("REWARD!"); };
    const auto failed = [] { platform::trace("FAILED :("); };
    varesk::AdsFacade::get_instance().showRewardedAd(varesk::AdType::CONNECTOR, granted, failed, failed);
}

void StateStrategicMap::onRateTest() {
    openPopup(std::make_shared<StatePreRateUsPopup>());
}

}  // namespace currentGame
