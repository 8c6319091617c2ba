// The screen's life. The player's input is in StateStrategicMapActions.cpp, and what reaches the map from the campaign
// in StateStrategicMapEvents.cpp.
#include "currentGame/states/campaign/StateStrategicMap.h"

#include <algorithm>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/BeginnersTruce.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/rewards/RewardsManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/campaign/Scenery.h"
#include "currentGame/states/campaign/StateInitialSummary.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_BattleTimerController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_InfoTextPanelController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_PremiumCoinsController.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_RestartCoinsController.h"
#include "currentGame/states/controllers/stateStrategicMap/UnderAttackWarning.h"
#include "currentGame/states/idle/StateIdleTechTree.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/assets/Assets.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/core/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/containers/Root.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

using platform::MouseEvent;
using varesk::MediaPlayer;

// Carries the map screen from its building to its removal. init sets up the map layer, the
// controllers and the listeners; show and hide run as the map and the economy screen change
// places; update drives the controllers and returns the way out of the screen. The first show only
// opens the economy screen, and a later one brings the map to life and fades the loading picture.
// Other methods ask for a change of screen through _exitForm or _departure, and update acts on it.
constexpr double OPENING_TRUCE_SECONDS = 3;
constexpr double LOADING_FADE_SECONDS = 0.5;
constexpr double FAREWELL_SECONDS = 3;
constexpr double MUSIC_FADE_SECONDS = 2;
constexpr unsigned UPDATES_PER_ACTIVITY_STEP = 90;

}  // namespace

StateStrategicMap::StateStrategicMap(FactionMember& player, const Scenario& scenario, bool showSummary,
                                     bool askForRating)
    : StateLayoutUI("ui/states/StateStrategicMap.xml"),
      _player(player),
      _scenario(scenario),
      _showSummary(showSummary),
      _askForRating(askForRating) {
    _callbacks = buttonCallbacks();
}

StateStrategicMap::~StateStrategicMap() = default;

void StateStrategicMap::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    // update has work to do behind the economy screen too: it keeps the coin counters and the
    // offers going, and calls the map to the front for an attack or a departure.
    _continueUpdatingWhileInStack = true;
    // This comes before the tutorial is introduced, which reads castle points and gateways from
    // the realm view made here.
    buildMapLayer();
    if (isTutorialRealm()) introduceToTutorial();

    _infoTextController = std::make_unique<StateStrategicMap_InfoTextPanelController>();
    _uiView->require("TopTextPanel").addComponent(_infoTextController->get_view());
    _memberDetailTooltipController = std::make_unique<StateStrategicMap_MemberDetailTooltipController>();
    _uiView->addComponent(_memberDetailTooltipController->get_view());
    _battleTimerController = std::make_unique<StateStrategicMap_BattleTimerController>(_player, *_uiView);
    _premiumCoinsController = std::make_unique<StateStrategicMap_PremiumCoinsController>(*this);
    // The coin counters are children of the parent, not of the UI view. addCover takes the place
    // of the restart counter as its mark, so both must be in before the loading picture is added.
    _parent->addChild(_premiumCoinsController->get_view());
    _restartCoinsController = std::make_unique<StateStrategicMap_RestartCoinsController>(*this);
    _parent->addChild(_restartCoinsController->get_view());
    _blackCanvas = std::make_shared<platform::Bitmap>(platform::Assets::getBitmapData("ui/img/loadingScreen.png"));
    addCover(_blackCanvas);

    _rewardsManager = std::make_shared<RewardsManager>();
    _rewardsManager->start(&_player);
    addListeners();
    // Needs the tooltip controller made above, as it subscribes to that controller's dispatcher.
    listenToTooltip();
    resumeAll();
    MediaPlayer::get_instance().play(MUSIC_STRATEGIC, true);
    _player.strategicInfo->postponeAttack(OPENING_TRUCE_SECONDS);
}

void StateStrategicMap::buildMapLayer() {
    _realmView = std::make_unique<RealmMapView>(_player, _scenario);
    _container = std::make_shared<platform::Sprite>();
    _container->addChild(_realmView->get_view());

    _touchOverlay = _container->addNew<platform::Sprite>();
    // The fill is fully transparent but spans the whole stage, so the overlay takes the taps for
    // the entire map. onClickOverProvinces then works out from the coordinates what was hit.
    _touchOverlay->get_graphics().beginFill(0x000000, 0);
    _touchOverlay->get_graphics().drawRect(0, 0, platform::Stage::WIDTH, platform::Stage::HEIGHT);
    _touchOverlay->set_buttonMode(true);
    _scope += _touchOverlay->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](const MouseEvent& event) { onClickOverProvinces(event); });

    _scope += _touchOverlay->addEventListener(MouseEvent::MOUSE_OUT, [this] { onMoveOutProvinces(); });
    // Taking the index of the UI root pushes that root one place up, so the map lies directly
    // beneath the UI.
    _parent->addChildAt(_container, _parent->getChildIndex(*_uiRoot));
}

void StateStrategicMap::introduceToTutorial() {
    TutorialManager& tutorial = TutorialManager::get_instance();
    tutorial.registerCoordinate(TutorialCoordinate::FIRST_CASTLE, _realmView->castlePoint("P1"));
    tutorial.registerCoordinate(TutorialCoordinate::SECOND_CASTLE, _realmView->castlePoint("P2"));
    for (const Gateway& gateway : _realmView->get_gateways()) {
        if (gateway.get_enabled() && gateway.gotoScenario == Scenario::TUTORIAL) {
            tutorial.report(TutorialStepEvent::STEP_MAIN_GATEWAY_OPENED);
        }
    }
}

/// Over everything of the map, but under any screen that lies over the map.
void StateStrategicMap::addCover(const platform::DisplayObjectPtr& cover) {
    // A cover added later takes the same index and so slides beneath an earlier one: a warning
    // that comes while the loading picture is still up lies under it.
    _parent->addChildAt(cover, _parent->getChildIndex(*_restartCoinsController->get_view()) + 1);
}

void StateStrategicMap::show() {
    resumeAll();
    // Worked out anew on each show, as the answer depends on how the player's realm stands by
    // then.
    StaticSettings::AI_CAN_ATTACK() = computerMayAttack(*_player.strategicInfo);
    if (isTutorialRealm()) reportTutorialProgress();
    platform::trace("AI Can attack? {}", StaticSettings::AI_CAN_ATTACK());

    // The early return leaves _active false and the loading picture in place. The exchange clears
    // the flag before the economy screen opens, so the next show takes the path below.
    if (std::exchange(_firstShow, false)) {
        // The economy screen switches straight back, and from then on lies beneath the map.
        techTree = std::make_shared<StateIdleTechTree>(_player, _scenario);
        openPopup(techTree);
        return;
    }
    _active = true;
    // Clears the switch that onIdleButton asked for. Left standing, it would be returned by the
    // next update and send the player straight back to the economy screen.
    _exitForm = CONTINUE;
    _nextState.reset();
    _realmView->updateProvinces();
    // True only until the picture has faded once; afterwards the pointer is null and the buttons
    // appear at once.
    if (_blackCanvas) {
        platform::tween(_blackCanvas, LOADING_FADE_SECONDS).alpha(0).onComplete(_scope, [this] {
            onLoadingPictureFaded();
        });
    } else {
        changeUIVisibility(true);
    }
}

void StateStrategicMap::onLoadingPictureFaded() {
    // The member is emptied along with the removal, which is how show knows on later visits that
    // there is nothing left to fade.
    std::exchange(_blackCanvas, nullptr)->removeFromParent();
    Scenery::get_instance().prepareBackdrop();
    changeUIVisibility(true);
    // Both flags are spent on reading, so neither pop-up opens a second time for this screen.
    const bool summarised = std::exchange(_showSummary, false);
    if (summarised) openPopup(std::make_shared<StateInitialSummary>(_player));
    if (!std::exchange(_askForRating, false)) return;
    if (summarised) {
        // The summary has just been opened, so the rating questions wait for the return from it.
        openPopupOnReturn(std::make_shared<StatePreRateUsPopup>());
    } else {
        openPopup(std::make_shared<StatePreRateUsPopup>());
    }
}

void StateStrategicMap::hide() {
    GameStateController::get_instance().saveInBackground();
    _active = false;
    _exitForm = CONTINUE;
    _nextState.reset();
    changeUIVisibility(false);
}

int StateStrategicMap::update() {
    // A departure requested during a pause is not lost: _departure stays set, and the first update
    // after the pause acts on it.
    if (inPause() || GameController::get_instance().get_paused()) return CONTINUE;

    _battleTimerController->update(_allConquered);
    if (auto& timer = _player.strategicInfo->get_actionTimer(); timer.isDue()) timer.stop();
    // The tick is compared before it is raised, so the castles are refreshed on the very first
    // update and then on the 91st, the 181st and so on.
    if (_tick++ % UPDATES_PER_ACTIVITY_STEP == 0) _realmView->updateCastleActivity();
    // Also while the economy screen is in front: the offer's sound calls the player back to the map.
    _rewardsManager->update();
    _premiumCoinsController->updateCoins();
    _restartCoinsController->updateCoins();

    // Both requests are renewed on every update, as a screen forgets its exit when a pop-up over it closes.
    const bool isNeededInFront = _underAttackWarning || _departure;
    // The map button is pressed only while the economy screen has no exit pending, so an exit
    // already chosen there is left to run its course.
    if (isNeededInFront && !_active && techTree->get_exitForm() == CONTINUE) techTree->onMapButton();
    // Comes last so that it wins: a switch to the economy screen asked for in the same frame is
    // replaced by the departure.
    if (_departure) {
        _nextState = _departure;
        _exitForm = NEXT_AND_DESTROY;
    }
    return _exitForm;
}

void StateStrategicMap::showUnderAttack() {
    // Further calls change nothing while a warning is up; it stays until destroy takes it away.
    if (_underAttackWarning) return;
    _underAttackWarning = std::make_shared<UnderAttackWarning>();
    addCover(_underAttackWarning);
}

void StateStrategicMap::onActivate(const platform::Event& event) {
    StateLayoutUI::onActivate(event);
    MediaPlayer::get_instance().play(MUSIC_STRATEGIC, true);
}

void StateStrategicMap::destroy() {
    // The controllers were built on the UI view or on this screen, so they are released before the
    // base class takes the UI down.
    _battleTimerController.reset();
    _memberDetailTooltipController.reset();
    _premiumCoinsController.reset();
    _restartCoinsController.reset();
    onHideRewardIcon();
    StateLayoutUI::destroy();

    // gotoScenario clears the flag when the map leaves for another realm, and the music then stops
    // at once. Otherwise, as before a duel, it fades over two seconds.
    if (_fadeOutMusic) {
        MediaPlayer::get_instance().fadeOutAndStop(MUSIC_STRATEGIC, MUSIC_FADE_SECONDS);
    } else {
        MediaPlayer::get_instance().stop(MUSIC_STRATEGIC);
    }
    techTree.reset();
    _departure.reset();
    _realmView->destroy();
    // The loading picture is null once it has faded, and the warning is null if none was shown, so
    // the list may hold null entries.
    fadeOutAndRemove({_container, _blackCanvas, _underAttackWarning});
}

void StateStrategicMap::resumeAll() {
    for (const FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        // Only computer members have their director resumed; the human's entry is passed over.
        if (member->cpuControlled) member->strategicInfo->aiDirector->resume();
    }
}

void StateStrategicMap::changeUIVisibility(bool visible) {
    // Besides hiding the buttons, this keeps taps from reaching the provinces and gateways.
    _container->set_mouseEnabled(visible);
    _container->set_mouseChildren(visible);
    for (const char* id : {"SettingsButton", "ShareButton", "AchievementsButton"}) {
        _uiView->require(id).set_visible(visible);
    }
}

bool StateStrategicMap::isTutorialRealm() const {
    return _scenario.id == Scenario::TUTORIAL;
}

void StateStrategicMap::reportTutorialProgress() {
    TutorialManager& tutorial = TutorialManager::get_instance();
    // Owning P2 decides which step is reported. Without it the method ends here, and the farewell
    // is not scheduled.
    if (!_player.strategicInfo->ownsProvince("P2")) return tutorial.report(TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP);
    tutorial.report(TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
    // The lambda refers to the shared manager itself, not to the local name, so it may run after
    // this method has returned. Binding the call to _scope ties it to this screen.
    platform::delayedCall(_scope, FAREWELL_SECONDS, [&tutorial] { tutorial.report(TutorialStepEvent::STEP_END); });
}

}  // namespace currentGame
