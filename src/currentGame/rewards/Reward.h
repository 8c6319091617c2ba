#pragma once

#include <functional>
#include <memory>
#include <string>

#include "currentGame/rewards/RewardCost.h"

namespace platform {
class DisplayObject;
}

namespace varesk {
class State;
}

namespace currentGame {

class FactionMember;
class StateStrategicMap_InfoTextPanelController;

/// A one-off benefit for a member, offered in a payment pop-up and applied when it is paid for. Make one with
/// `std::make_shared`: its pop-up keeps it alive.
class Reward : public std::enable_shared_from_this<Reward> {
public:
    using Picture = std::shared_ptr<platform::DisplayObject>;
    using Completion = std::function<void()>;
    using Announcer = std::function<void(const std::string&)>;

    virtual ~Reward() = default;

    /// Whether it is worth offering.
    virtual bool isValid() const { return true; }
    const std::string& get_id() const { return _id; }
    virtual std::string get_descriptionText() const = 0;
    virtual Picture get_descriptionImage() const = 0;
    /// The story of the offer, then what the player is asked to do.
    std::string get_costText() const;
    Picture get_costImage() const;
    const RewardCost& get_cost() const { return _cost; }
    virtual std::string get_consumedText() const = 0;

    /// Applies the reward. Saves nothing.
    void consume();
    virtual bool canConsume() const { return !_consumed; }

    /// The payment pop-up, for the caller's `openPopup`. A payment is saved together with what it bought. `onComplete`
    /// may be empty; it runs on every outcome, before the pop-up closes.
    std::shared_ptr<varesk::State> buildValidatorStatePopup(Completion onComplete, Announcer showMessage);
    /// The outcome is shown in a notice over `parentState` once the payment pop-up has closed.
    std::shared_ptr<varesk::State> buildValidatorStatePopupWithPopupFeedback(varesk::State& parentState,
                                                                             Completion onComplete = {});
    /// The outcome is a line of the map's news panel, if one is given. The panel must outlive the pop-up.
    std::shared_ptr<varesk::State> buildValidatorStatePopupWithInfoFeedback(
        StateStrategicMap_InfoTextPanelController* infoTextController, Completion onComplete = {});

protected:
    Reward(std::string id, FactionMember& player, RewardCost cost) : _player(player), _id(std::move(id)), _cost(cost) {}

    virtual std::string get_story() const = 0;
    virtual void apply() = 0;

    FactionMember& _player;

private:
    std::string _id;
    RewardCost _cost;
    bool _consumed = false;
};

}  // namespace currentGame
