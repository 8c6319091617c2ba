/*
 * Works out the offer in init, from the restart coins held and the total income, and shows it. A
 * claim first opens a yes-or-no question; show reads its answer when this window returns, and the
 * next update carries out the restart. The offer is kept in _gainedRestartCoins, so the amount on
 * the button is the amount credited. destroy lifts both pauses.
 */
#include "currentGame/states/popups/StatePowerResetPopup.h"

#include <fmt/format.h>

#include "DEF.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/globalMultiplier/GlobalMultiplierUtils.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "platform/core/Numbers.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/ui/TextController.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

namespace {

using varesk::TextController;
using varesk::NumberUtil::simplifyBigNumber;

// A fraction of 0.25 is passed on as 25 and gets a percent sign.
std::string percentage(double fraction) {
    return simplifyBigNumber(fraction * 100, true) + "%";
}

}  // namespace

StatePowerResetPopup::StatePowerResetPopup()
    : StateSymbolUI("StatePowerResetPopupMc",
                    {{"claimButton", [this] { onClaimRestartCoins(); }}, {"cancelButton", [this] { onCancel(); }}}) {}

void StatePowerResetPopup::init(const platform::SpritePtr& container) {
    StateSymbolUI::init(container);
    _background->set_x(DEF::SCREEN_WIDTH * 0.5);
    _background->set_y(DEF::SCREEN_HEIGHT * 0.5);
    showOffer();
    GameController::get_instance().set_paused(true);
}

void StatePowerResetPopup::showOffer() {
    const GlobalMultiplierUtils& curves = GlobalMultiplierUtils::get_instance();
    const double coins = GameState::current().restartCoins;
    const double income = GameState::current().getTotalIncome();
    _gainedRestartCoins = platform::toInt(curves.getMaxRestartCoinsFor(coins, income).quantity);
    const double bonus = curves.getMultiplier(coins);
    // The curve gives the bonus for a total of coins, so the gain is a difference: if the bonus
    // goes from 0.5 to 0.8, the gain is 0.3, or 30%.
    const double gainedBonus = curves.getMultiplier(coins + _gainedRestartCoins) - bonus;

    TextController(_background->child("restartCoinsText")).set_text(fmt::format("{}", coins));
    TextController(_background->child("incomeRateText")).set_text(simplifyBigNumber(income) + "$/s");
    TextController(_background->child("globalIncomeRateMultiplierText")).set_text(percentage(bonus));
    TextController(_background->child("gainedMultiplierText")).set_text("+" + percentage(gainedBonus));
    TextController(_background->child("claimButton")->child("text")).set_text(std::to_string(_gainedRestartCoins));
    // With nothing to gain the claim is blocked, so the world cannot be restarted for no coins.
    if (_gainedRestartCoins == 0) button("claimButton").set_enabled(false);
}

int StatePowerResetPopup::update() {
    // On every frame, since the game's return to the foreground clears the flag.
    inPause() = true;
    if (std::exchange(_gotoNewGame, false)) startNewGame();
    return StateSymbolUI::update();
}

void StatePowerResetPopup::show() {
    StateSymbolUI::show();
    // Null unless the window returns from the question. Taking the pointer out makes sure an
    // answer is read once; anything but YES leaves the offer open.
    if (const auto question = std::exchange(_confirmationPopup, nullptr)) {
        _gotoNewGame = question->result == ConfirmationResult::YES;
    }
}

void StatePowerResetPopup::destroy() {
    GameController::get_instance().set_paused(false);
    inPause() = false;
    StateSymbolUI::destroy();
}

void StatePowerResetPopup::onClaimRestartCoins() {
    _confirmationPopup = std::make_shared<StateConfirmationPopup>(
        ConfirmationTitle::CONFIRM,
        "Are you sure you want to restart the world?\n\nYou will keep your diamonds and obtain an extra income bonus.",
        std::vector{ConfirmationResult::YES, ConfirmationResult::NO});
    openPopup(_confirmationPopup);
}

void StatePowerResetPopup::startNewGame() {
    GameState& record = GameState::current();
    // The gain was fixed before this call, so what the reset does to the income cannot change it.
    // The save comes after both steps and so records the reset together with its coins.
    record.powerRestart();
    record.restartCoins += _gainedRestartCoins;
    varesk::GameStateManager::get_instance().save();

    varesk::AnalyticsFacade& analytics = varesk::AnalyticsFacade::get_instance();
    analytics.trackCurrencyChange(_gainedRestartCoins, "restart", "restartCoins");
    analytics.trackPageView("powerRestart");

    _nextState = std::make_shared<StateInitScenario>("MAIN", true);
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
