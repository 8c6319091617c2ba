#include "currentGame/states/campaign/StateInitialSummary.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/rewards/kinds/DoubleInitialIncomeReward.h"
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_UnitImage.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

// Less shows as "$ 0.00", which is nothing to offer to double.
constexpr double SMALLEST_SHOWN_MONEY = 0.005;

void holdCampaign(bool held) {
    varesk::State::inPause() = held;
    GameController::get_instance().set_paused(held);
}

}  // namespace

StateInitialSummary::StateInitialSummary(FactionMember& player)
    : StateLayoutUI("ui/states/StateInitialSummary.xml",
                    {{"ContinueButton", [this] { onContinue(); }}, {"DoublesButton", [this] { onDoubleIncome(); }}}),
      _player(player) {}

void StateInitialSummary::init(const platform::SpritePtr& container) {
    StateLayoutUI::init(container);
    const IdleEngine& economy = *_player.strategicInfo->idleEngine;
    _moneyEarned = economy.sessionMoneyEarned;
    _uiView->require("TreasureEarned").set_text("$ " + varesk::NumberUtil::simplifyBigNumber(_moneyEarned, true));

    auto& newUnits = _uiView->require("NewUnits");
    for (const std::string& unitId : economy.sessionUnitsTrained) {
        newUnits.addComponent(StateLevelFinished_UnitImage(unitId, "blue").get_view());
    }
    newUnits.set_visible(!economy.sessionUnitsTrained.empty());
    _uiView->require("NewUnitsText").set_visible(newUnits.get_visible());
    // Nothing is to double after a session with the clock fast, for instance: that session paid the absence.
    _uiView->require("DoublesButton").set_visible(economy.get_sessionMoneyToDouble() >= SMALLEST_SHOWN_MONEY);
}

void StateInitialSummary::show() {
    StateLayoutUI::show();
    holdCampaign(true);  // A pop-up that has just closed over this window has ended the pause.
}

int StateInitialSummary::update() {
    holdCampaign(true);  // So does coming back from the background.
    return StateLayoutUI::update();
}

void StateInitialSummary::destroy() {
    StateLayoutUI::destroy();
    holdCampaign(false);
}

void StateInitialSummary::onContinue() {
    _exitForm = PREVIOUS;
}

void StateInitialSummary::onDoubleIncome() {
    _uiView->require("DoublesButton").set_disabled(true);
    // What this absence has not had doubled yet: all of it, unless a doubling was paid before the absence was credited.
    const double toDouble = _player.strategicInfo->idleEngine->get_sessionMoneyToDouble();
    const auto reward = std::make_shared<DoubleInitialIncomeReward>(_player, toDouble, RewardCost::REWARDED_VIDEO);
    openPopup(reward->buildValidatorStatePopupWithPopupFeedback(*this));
}

}  // namespace currentGame
