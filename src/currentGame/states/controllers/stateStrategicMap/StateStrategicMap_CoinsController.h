#pragma once

#include <string>
#include <string_view>

#include "platform/core/ScopedHandle.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

class StateStrategicMap;

/// A currency's counter on the stage's bottom edge, with a button that leads to more of it. The tutorial hides it.
class StateStrategicMap_CoinsController {
public:
    /// Also takes the counter off the screen.
    virtual ~StateStrategicMap_CoinsController();

    const platform::SpritePtr& get_view() const { return _view; }
    void updateCoins() { _coinsText.set_text(get_coins()); }

protected:
    /// The symbol is drawn upward from its origin, which goes to `x`.
    StateStrategicMap_CoinsController(StateStrategicMap& map, std::string_view symbol, std::string name, double x);

    virtual std::string get_coins() const = 0;
    virtual void onBuyCoins() = 0;

    StateStrategicMap& _state;

private:
    platform::SpritePtr _view;
    varesk::TextController _coinsText;
    varesk::ClipButtonController _buyButton;
    platform::ScopedHandle _tutorialLock;
};

}  // namespace currentGame
