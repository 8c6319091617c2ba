/*
 * Runs a cycle of waiting, showing a reward icon and hiding it again, driven by one timer that
 * update() polls. start() must first be given a member, which is kept as a plain pointer and has
 * to outlive the cycle. Selecting a reward halts the timer, and the outcome of its pop-up resumes
 * the cycle through hideReward.
 */
#include "currentGame/rewards/RewardsManager.h"

#include "DEF.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/rewards/Reward.h"
#include "currentGame/rewards/RewardGenerator.h"
#include "platform/core/Error.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {

void RewardsManager::start(FactionMember* player) {
    if (player) _player = player;
    if (!_player) throw platform::Error("RewardsManager has no member to draw rewards for");
    enter(InternalState::STATE_WAITING,
          varesk::RandomHelper::real(DEF::REWARDS_MIN_REWARD_APPEARS, DEF::REWARDS_MAX_REWARD_APPEARS));
}

void RewardsManager::update() {
    if (!_actionTimer.isDue()) return;
    if (_state == InternalState::STATE_WAITING) {
        showReward();
    } else if (_state == InternalState::STATE_SHOWING_REWARD) {
        hideReward();
    }
}

std::shared_ptr<varesk::State> RewardsManager::onRewardSelected(
    const std::shared_ptr<Reward>& reward, StateStrategicMap_InfoTextPanelController* infoTextController) {
    // Otherwise update() could hide the icon and start the next wait while the player is still
    // deciding.
    _actionTimer.stop();
    return reward->buildValidatorStatePopupWithInfoFeedback(infoTextController, _scope.guard([this] { hideReward(); }));
}

void RewardsManager::enter(InternalState state, double seconds) {
    _state = state;
    _actionTimer.reset();
    _actionTimer.start(seconds);
}

void RewardsManager::showReward() {
    // The state is entered before the event goes out, so a listener that selects the reward at
    // once stops a timer that is not restarted afterwards.
    enter(InternalState::STATE_SHOWING_REWARD, DEF::REWARDS_REWARD_SHOWTIME_SECONDS);
    // Each showing uses a new generator with a full bag, so earlier rewards do not affect the
    // odds.
    dispatchEvent(RewardsEvent(RewardsEvent::EVENT_SHOW_REWARD_ICON, RewardGenerator().getReward(*_player)));
    varesk::MediaPlayer::get_instance().play(SND_REWARD_AVAILABLE);
}

void RewardsManager::hideReward() {
    dispatchEvent(RewardsEvent(RewardsEvent::EVENT_HIDE_REWARD_ICON));
    start();
}

}  // namespace currentGame
