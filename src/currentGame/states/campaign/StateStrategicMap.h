#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

class FactionMember;
class RealmMapView;
class Reward;
class RewardIcon;
class RewardsEvent;
class RewardsManager;
class Scenario;
class StateIdleTechTree;
class StateStrategicMap_BattleTimerController;
class StateStrategicMap_CoinsController;
class StateStrategicMap_InfoTextPanelController;
class StateStrategicMap_MemberDetailTooltipController;
class TextMessageEvent;
enum class ModifyTimerRewardType;

/// The screen on which a realm is played: its map under the news panel, the organization timer, the coin counters and
/// the province tooltip. It lies over the driver, and swaps places with the economy screen, which it creates.
class StateStrategicMap : public varesk::StateLayoutUI {
public:
    using Members = std::vector<FactionMember*>;

    /// With `showSummary` the welcome-back summary opens once the loading picture has faded; with `askForRating`
    /// the rating questions follow it.
    StateStrategicMap(FactionMember& player, const Scenario& scenario, bool showSummary = false,
                      bool askForRating = false);
    ~StateStrategicMap() override;

    void init(const platform::SpritePtr& container) override;
    void show() override;
    /// The economy screen has come in front. The game is saved, in the background so that the change is not held up.
    void hide() override;
    int update() override;
    void destroy() override;
    void onActivate(const platform::Event& event) override;

    /// False while the economy screen is in front; a pop-up over the map leaves it true.
    bool get_active() const { return _active; }
    FactionMember& get_player() const { return _player; }
    RealmMapView& get_realmView() const { return *_realmView; }

    /// Darkens the map, which takes no more input, and brings it back whenever the economy screen is in front.
    void showUnderAttack();

    /// Starts the duel of the first attacker against the first defender. Nothing undoes it: if a pop-up is
    /// open, the duel follows when that closes. Like `gotoScenario`, it does nothing once the map is leaving.
    void gotoTacticaBattle(FactionMember& member, const Members& attackers, const Members& defenders,
                           const std::string& provinceId);

    /// Travels to an unlocked realm, or opens the expedition into a locked one.
    void gotoScenario(const std::string& scenarioId);

    /// Opens a reward's payment pop-up; the outcome goes to the news panel.
    void offerReward(const std::shared_ptr<Reward>& reward);
    /// Opens a message with an OK button.
    void showInfo(std::string message);
    /// Opens the prestige pop-up.
    void onPowerRestartButton();

    std::shared_ptr<StateIdleTechTree> techTree;

private:
    // The screen's life: StateStrategicMap.cpp.
    void buildMapLayer();
    void introduceToTutorial();
    void addCover(const platform::DisplayObjectPtr& cover);
    void onLoadingPictureFaded();
    void resumeAll();
    void changeUIVisibility(bool visible);
    bool isTutorialRealm() const;
    void reportTutorialProgress();

    // What the player does: StateStrategicMapActions.cpp.
    Callbacks buttonCallbacks();
    void listenToTooltip();
    void onClickOverProvinces(const platform::MouseEvent& event);
    void onMoveOutProvinces();
    void onSecondClick(const std::string& provinceId);
    void onPlayerAttacksProvince(const std::string& provinceId);
    void onModifyTimer(ModifyTimerRewardType type, FactionMember& member);
    void onIdleButton();
    void onFastTimer();
    void onSettingsButton();
    void onShare();
    void onAchievements();
    void onInterstitialTest();
    void onRewardsTest();
    void onRateTest();

    // What happens in the campaign: StateStrategicMapEvents.cpp.
    void addListeners();
    void activateAttack();
    void deactivateAttack();
    void onProvinceConquered(const std::string& provinceId);
    void onTextMessage(const TextMessageEvent& event);
    void onGameWon();
    void say(std::string message);
    void onShowRewardIcon(const RewardsEvent& event);
    void onHideRewardIcon();
    void onClickedReward(const platform::MouseEvent& event);

    FactionMember& _player;
    const Scenario& _scenario;
    bool _showSummary;
    bool _askForRating;

    platform::SpritePtr _container;
    platform::SpritePtr _touchOverlay;
    platform::DisplayObjectPtr _blackCanvas;  ///< The loading picture, until it has faded.
    platform::DisplayObjectPtr _underAttackWarning;
    std::unique_ptr<RealmMapView> _realmView;
    std::unique_ptr<StateStrategicMap_InfoTextPanelController> _infoTextController;
    std::unique_ptr<StateStrategicMap_MemberDetailTooltipController> _memberDetailTooltipController;
    std::unique_ptr<StateStrategicMap_BattleTimerController> _battleTimerController;
    std::unique_ptr<StateStrategicMap_CoinsController> _premiumCoinsController, _restartCoinsController;

    std::shared_ptr<RewardsManager> _rewardsManager;
    std::shared_ptr<RewardIcon> _currentRewardIcon;
    platform::ScopedHandle _rewardIconClick;

    /// The duel or the realm entry for which the map is leaving. Constructing either has saved it, so it is final,
    /// and is kept apart from the next state, which every show and every pop-up overwrites.
    std::shared_ptr<varesk::State> _departure;

    unsigned _tick = 0;
    bool _firstShow = true;
    bool _active = false;
    bool _allConquered = false;
    bool _fadeOutMusic = true;
};

}  // namespace currentGame
