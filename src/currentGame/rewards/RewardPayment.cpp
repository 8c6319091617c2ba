/*
 * Builds the pop-up in which a reward is paid for and then granted. The cost type picks the
 * pop-up, which receives callbacks for success and for failure. Each callback tracks a page view,
 * shows its message if it has one and ends with `onComplete`, so the caller hears of either
 * outcome. The two variants with feedback differ only in where the message goes.
 */
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/rewards/Reward.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_InfoTextPanelController.h"
#include "currentGame/states/popups/StateSpendFreePopup.h"
#include "currentGame/states/popups/StateSpendPremiumCurrencyPopup.h"
#include "currentGame/states/popups/StateSpendRewardedVideoPopup.h"
#include "currentGame/states/popups/StateSpendStandardCurrencyPopup.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {
namespace {

/// Where the page views of each `RewardCostType` are filed.
constexpr const char* PAYMENT_PAGES[] = {"ads/", "premiumCoins/", "standardCoins/", "free/"};

}  // namespace

std::shared_ptr<varesk::State> Reward::buildValidatorStatePopup(Completion onComplete, Announcer showMessage) {
    // The reward must already be owned by a shared_ptr, or this throws std::bad_weak_ptr. The copy
    // in `granted` keeps the reward alive until the pop-up is done with it.
    const auto reward = shared_from_this();
    // A video reward with the id "premiumCurrencyReward-40" is filed under
    // "ads/premiumCurrencyReward-40". PAYMENT_PAGES is indexed by type, so it must keep the order
    // of the enum.
    const std::string page = PAYMENT_PAGES[indexOf(_cost.type)] + _id;

    const auto granted = [=] {
        varesk::AnalyticsFacade::get_instance().trackPageView(page + "/completed");
        showMessage(reward->get_consumedText());
        reward->consume();
        // The pop-up has taken the price in memory only, so this one write holds both sides of the deal.
        GameStateController::get_instance().save();
        if (onComplete) onComplete();
    };
    // The outer lambda runs only during this call and may capture by reference. The one it returns
    // is called later, so it copies the page, the texts and both callbacks.
    const auto failed = [&](const char* outcome, const char* message = nullptr) {
        return [=] {
            varesk::AnalyticsFacade::get_instance().trackPageView(page + outcome);
            if (message) showMessage(message);
            if (onComplete) onComplete();
        };
    };
    const auto declined = failed("/not-completed");

    switch (_cost.type) {
        case RewardCostType::VIDEO:
            // Only a video has a third outcome, because there may be none to play.
            return std::make_shared<StateSpendRewardedVideoPopup>(
                reward, granted, failed("/not-completed", "Video reward not completed :("),
                failed("/not-available", "No video available, try again!"));
        case RewardCostType::PREMIUM_CURRENCY:
            return std::make_shared<StateSpendPremiumCurrencyPopup>(reward, _cost.amount, granted, declined);
        case RewardCostType::STANDARD_CURRENCY:
            return std::make_shared<StateSpendStandardCurrencyPopup>(reward, _player, _cost.amount, granted, declined);
        case RewardCostType::FREE: break;
    }
    // Free rewards leave the switch and end here.
    return std::make_shared<StateSpendFreePopup>(reward, granted, declined);
}

std::shared_ptr<varesk::State> Reward::buildValidatorStatePopupWithPopupFeedback(varesk::State& parentState,
                                                                                 Completion onComplete) {
    return buildValidatorStatePopup(std::move(onComplete),
                                    [weakParent = parentState.weak_from_this()](const std::string& text) {
                                        // The weak pointer keeps the callback from prolonging the
                                        // parent's life. If the parent is gone, the message is
                                        // dropped.
                                        if (const auto parent = weakParent.lock()) {
                                            parent->openPopupOnReturn(std::make_shared<StateConfirmationPopup>(
                                                ConfirmationTitle::INFO, text, std::vector{ConfirmationResult::OK}));
                                        }
                                    });
}

std::shared_ptr<varesk::State> Reward::buildValidatorStatePopupWithInfoFeedback(
    StateStrategicMap_InfoTextPanelController* infoTextController, Completion onComplete) {
    return buildValidatorStatePopup(std::move(onComplete), [this, infoTextController](const std::string& text) {
        // Without a controller the reward is still granted, but no text is shown.
        if (infoTextController) infoTextController->addLine(_player, text);
    });
}

}  // namespace currentGame
