#pragma once

#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

class FactionMember;

/// The welcome-back window: what the player earned and trained while away, and, when there is money to double, the
/// offer to double it for a video. The campaign stands still while it is open.
class StateInitialSummary : public varesk::StateLayoutUI {
public:
    explicit StateInitialSummary(FactionMember& player);

    void init(const platform::SpritePtr& container) override;
    void show() override;
    int update() override;
    void destroy() override;

private:
    void onContinue();
    void onDoubleIncome();

    FactionMember& _player;
    double _moneyEarned = 0;
};

}  // namespace currentGame
