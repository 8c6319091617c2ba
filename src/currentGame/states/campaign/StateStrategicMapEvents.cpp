// What reaches the map from the campaign: attacks, conquests, news and the rewards that turn up.
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/ProvinceConqueredEvent.h"
#include "currentGame/events/StrategicAttackEndedEvent.h"
#include "currentGame/events/StrategicAttackEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/rewards/RewardIcon.h"
#include "currentGame/rewards/RewardsEvent.h"
#include "currentGame/rewards/RewardsManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_InfoTextPanelController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

using platform::MouseEvent;
using platform::Stage;

/// Castles cover most of a map, so it takes many draws to find room.
constexpr int REWARD_PLACES_TRIED = 200;

/// The icon's own bounds change as it turns.
constexpr double REWARD_ICON_SIZE = 56;

/// A random place in the stage's middle that is free of castles, or else the last one tried.
platform::Point findRewardPlace(const RealmMapView& realm) {
    // Holds the last draw when the loop runs out, so a caller gets a usable place even if every
    // draw overlapped a castle.
    platform::Point place;
    for (int tried = 0; tried < REWARD_PLACES_TRIED; ++tried) {
        // The fractions apply to the icon's centre: on a stage 1000 wide, x falls between 100 and
        // 900, and on one 600 high, y falls between 120 and 480. The margins keep the icon away
        // from the edges.
        place = {varesk::RandomHelper::real(0.1, 0.9) * Stage::WIDTH,
                 varesk::RandomHelper::real(0.2, 0.8) * Stage::HEIGHT};
        // Half the size is taken off because the place is the icon's centre: (300, 200) is tested
        // as the square from (272, 172) to (328, 228).
        const platform::Rectangle icon{place.x - REWARD_ICON_SIZE / 2, place.y - REWARD_ICON_SIZE / 2, REWARD_ICON_SIZE,
                                       REWARD_ICON_SIZE};
        if (!realm.rectangleOverlaps(icon)) break;
    }
    return place;
}

}  // namespace

// The handlers capture `this`, and their handles are gathered in `_scope`, which ties the
// listening to this state. Meant to run once: a second call would add a second set of handlers,
// and each message would then be added to the panel twice.
void StateStrategicMap::addListeners() {
    platform::EventDispatcher& campaign = AIDirector::eventDispatcher();
    _scope += campaign.addEventListener<StrategicAttackEvent>(
        AIDirector::EVENT_STRATEGIC_ATTACK, [this](const StrategicAttackEvent& event) {
            // Runs whoever the attacker is, so the player's arrows and gateways go as soon as any
            // attack is announced.
            deactivateAttack();
            _realmView->onProvinceAttacked(event.provinceId, *event.attacker);
        });
    // The end of an attack does not bring the arrows back here; that waits for the player's own
    // EVENT_FACTION_MEMBER_CAN_ATTACK.
    _scope += campaign.addEventListener<StrategicAttackEndedEvent>(
        AIDirector::EVENT_STRATEGIC_ATTACK_ENDED,
        [this](const StrategicAttackEndedEvent& event) { _realmView->onProvinceAttackEnded(event.provinceId); });
    _scope += campaign.addEventListener<ProvinceConqueredEvent>(
        AIDirector::EVENT_PROVINCE_CONQUERED,
        [this](const ProvinceConqueredEvent& event) { onProvinceConquered(event.provinceId); });

    platform::EventDispatcher& player = _player.eventDispatcher;
    // Both sources feed one panel. The player's dispatcher has to be among them, since `say` sends
    // its lines through it.
    for (platform::EventDispatcher* source : {&campaign, &player}) {
        _scope += source->addEventListener<TextMessageEvent>(
            TextMessageEvent::EVENT_TEXT_MESSAGE, [this](const TextMessageEvent& event) { onTextMessage(event); });
    }
    // These three are listened to on the player's own dispatcher, so the arrows and the victory
    // follow the player and not the other members.
    _scope +=
        player.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK, [this] { activateAttack(); });
    _scope +=
        player.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK, [this] { deactivateAttack(); });
    _scope +=
        player.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, [this] { onGameWon(); });

    // The manager's events decide when the icon comes and goes; a click ends the listening but
    // does not itself take the icon off the overlay.
    _scope += _rewardsManager->addEventListener<RewardsEvent>(
        RewardsEvent::EVENT_SHOW_REWARD_ICON, [this](const RewardsEvent& event) { onShowRewardIcon(event); });
    _scope += _rewardsManager->addEventListener(RewardsEvent::EVENT_HIDE_REWARD_ICON, [this] { onHideRewardIcon(); });
}

// Undone by `deactivateAttack`. The former state is not checked, so the sound plays at each call,
// even if the arrows are already up.
void StateStrategicMap::activateAttack() {
    _realmView->toggleArrows(true);
    _realmView->toggleGateways(true);
    varesk::MediaPlayer::get_instance().play(SND_CAN_ATTACK);
}

// Reached both from the start of an attack and from EVENT_FACTION_MEMBER_CANNOT_ATTACK, so it may
// run twice in a row; setting the same values again is all that happens then.
void StateStrategicMap::deactivateAttack() {
    _realmView->toggleArrows(false);
    _realmView->toggleGateways(false);
}

void StateStrategicMap::onProvinceConquered(const std::string& provinceId) {
    _realmView->updateProvinces();
    // The tooltip would go on showing the former owner's army, and sell a sabotage against the wrong member.
    if (_memberDetailTooltipController->get_currentProvinceId() == provinceId) _memberDetailTooltipController->close();
}

// `event.from` is dereferenced, so whoever sends a text message must name a sender, as `say` does
// with the player.
void StateStrategicMap::onTextMessage(const TextMessageEvent& event) {
    _infoTextController->addLine(*event.from, event.message);
}

// The three lines are sent in reading order. The flag is set after them, so a listener that runs
// during the dispatch still sees its earlier value.
void StateStrategicMap::onGameWon() {
    say("Has crushed all his opponents!");
    say("Conquered " + _scenario.name + "!");
    say("New realms are waiting!");
    _allConquered = true;
}

// The line goes out as an event instead of straight to the panel, so other listeners on the player
// hear it too. It comes back through `onTextMessage`, and therefore shows only once `addListeners`
// has run.
void StateStrategicMap::say(std::string message) {
    _player.eventDispatcher.dispatchEvent(TextMessageEvent(&_player, std::move(message)));
}

// One icon is tracked at a time, in `_currentRewardIcon`; the click and hide handlers both work on
// that one.
void StateStrategicMap::onShowRewardIcon(const RewardsEvent& event) {
    _currentRewardIcon = _touchOverlay->addNew<RewardIcon>(event.reward);
    _currentRewardIcon->set_name("rewardIcon");
    const platform::Point place = findRewardPlace(*_realmView);
    _currentRewardIcon->set_position(place.x, place.y);
    // Kept out of `_scope` because this handle lives only as long as the icon can be tapped: a
    // click or a hide drops it, while the other listeners go on.
    _rewardIconClick = _currentRewardIcon->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](const MouseEvent& click) { onClickedReward(click); });
}

// The member is emptied before the icon is removed, so a hide with no icon up, or a second one in
// a row, does nothing.
void StateStrategicMap::onHideRewardIcon() {
    _rewardIconClick.reset();
    if (const auto icon = std::exchange(_currentRewardIcon, nullptr)) icon->removeFromParent();
}

void StateStrategicMap::onClickedReward(const MouseEvent& event) {
    // On a crowded map the icon may lie on a castle or a gateway, which the tap must not reach as well.
    event.stopPropagation();
    _memberDetailTooltipController->close();
    // Dropped before the reward is handed over, so another tap on an icon that is still showing
    // cannot select the same reward twice.
    _rewardIconClick.reset();
    // The icon is still set here, because the hide handler clears it and the click listener
    // together. The manager gets a plain pointer to the text panel, which this state goes on
    // owning.
    openPopup(_rewardsManager->onRewardSelected(_currentRewardIcon->get_reward(), _infoTextController.get()));
}

}  // namespace currentGame
