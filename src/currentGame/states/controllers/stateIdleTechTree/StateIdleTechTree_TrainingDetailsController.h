#pragma once

#include <functional>
#include <memory>
#include <string>

#include "currentGame/states/controllers/stateIdleTechTree/StatsStar.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

class IdleProduct;
class UnitPortrait;

/// The training tab's card of the selected unit: its picture, values and prices, and the buttons that train it, buy
/// it with diamonds and get more diamonds. It starts without a unit.
class StateIdleTechTree_TrainingDetailsController {
public:
    /// What the buttons do, and when the first two may be pressed.
    struct Actions {
        std::function<void(const std::string& unitId)> train;
        std::function<void(const std::string& unitId)> buy;
        std::function<void()> buyCoins;
        std::function<bool(const IdleProduct&)> canTrain;
        std::function<bool(const IdleProduct&)> canBuy;
    };

    explicit StateIdleTechTree_TrainingDetailsController(Actions actions);

    void updateUnit(const std::string& unitId);
    /// Cheap enough for every frame.
    void updateButtons();

    const platform::MovieClipPtr view;

private:
    /// Null for none.
    void showOffer(const IdleProduct* product);
    void onTrain() const;
    void onBuy() const;

    Actions _actions;
    /// Null unless the unit shown can be trained in this realm.
    const IdleProduct* _product = nullptr;
    std::shared_ptr<UnitPortrait> _image;
    StatsStar _statsStar;
    varesk::TextController _unitNameText;
    varesk::TextController _trainTimeText;
    varesk::TextController _trainCostText;
    varesk::TextController _premiumCostText;
    varesk::ClipButtonController _trainButton;
    varesk::ClipButtonController _buyButton;
    varesk::ClipButtonController _buyCoinsButton;
};

}  // namespace currentGame
