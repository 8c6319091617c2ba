#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace varesk {
class ScrollController;
}

namespace currentGame {

class IdleEngine;
class IdleProduct;
class Reward;
class StateIdleTechTree;
class StateIdleTechTree_Army;
class StateIdleTechTree_QueueItemController;
class StateIdleTechTree_TrainButtonController;
class StateIdleTechTree_TrainingDetailsController;

/// The training tab of the economy screen: the queue, the list of trainable units and the selected unit's card, with
/// the rules for training and buying. It also announces every new unit and passes it on to the army tab.
class StateIdleTechTree_Training {
public:
    explicit StateIdleTechTree_Training(StateIdleTechTree& state);
    ~StateIdleTechTree_Training();

    /// Adds a unit to the list, by default at its end. It may be called before `init`.
    void initTrainable(const IdleProduct& product, int index = -1);
    void init();
    /// Once a frame.
    void update();

    /// Neither rule looks for a free slot.
    bool canTrainUnit(const IdleProduct& product) const;
    bool canBuyUnit(const IdleProduct& product) const;

    /// Offers to finish the head of the queue at once, for diamonds.
    void onFinishUnitButton();

private:
    void initQueue();
    void initDetails();
    void updateQueue();
    void updateTrainButton(const std::string& unitId);
    /// Of a hero, a god or a monster the player may have only one, owned or in training.
    bool mayHaveAnother(const IdleProduct& product) const;

    void onSelectUnit(const std::string& unitId);
    void onTrainNewUnit(const std::string& unitId);
    void onCancelTraining(int slot);
    void onBuyUnit(const std::string& unitId);
    void onBuyCoins();
    void offer(const std::shared_ptr<Reward>& reward);

    void onNewTrainable(const std::string& unitId);
    void onNewUnit(const std::string& unitId);

    StateIdleTechTree& _state;
    IdleEngine& _idleEngine;
    platform::SpritePtr _trainables;
    std::vector<std::unique_ptr<StateIdleTechTree_QueueItemController>> _queueControllers;
    platform::OrderedMap<std::unique_ptr<StateIdleTechTree_TrainButtonController>> _trainableControllers;
    std::unique_ptr<varesk::ScrollController> _trainablesScrollController;
    std::unique_ptr<StateIdleTechTree_TrainingDetailsController> _trainingDetailsController;
    std::unique_ptr<StateIdleTechTree_Army> _army;
    platform::Scope _scope;
};

}  // namespace currentGame
