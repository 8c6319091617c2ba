#pragma once

#include <memory>
#include <string>

#include "currentGame/states/popups/StateConfirmationPopup.h"

namespace currentGame {

/// A yes-or-no question whose answers open a further pop-up. It closes when that one has closed.
class StateChainedPopup : public StateConfirmationPopup {
public:
    void show() override;

protected:
    StateChainedPopup(ConfirmationTitle title, std::string question);

    void continueWith(std::shared_ptr<varesk::State> popup, int exitForm);
    void endWithNotice(ConfirmationTitle title, std::string message);

private:
    bool _comingFromPopup = false;
};

}  // namespace currentGame
