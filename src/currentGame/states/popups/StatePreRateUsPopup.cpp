#include "currentGame/states/popups/StatePreRateUsPopup.h"

#include "currentGame/states/popups/StateRateUsPopup.h"
#include "platform/services/LaunchSettings.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

using varesk::AnalyticsFacade;

StatePreRateUsPopup::StatePreRateUsPopup()
    : StateChainedPopup(ConfirmationTitle::CONFIRM, "Are  you  enjoying\n\nCorvantis?") {
    AnalyticsFacade::get_instance().trackPageView("PreRatePopup");
}

void StatePreRateUsPopup::onYesPressed() {
    AnalyticsFacade::get_instance().trackPageView("Enjoy-Yes");
    continueWith(std::make_shared<StateRateUsPopup>(), NEXT);
}

void StatePreRateUsPopup::onNoPressed() {
    AnalyticsFacade::get_instance().trackPageView("Enjoy-No");
    std::string message = "Sorry  to  hear  that...";
    // The address is a setting, empty unless one is given; without it the invitation would end in "at" and nothing.
    if (const std::string& address = platform::LaunchSettings::get_instance().feedbackEmail; !address.empty()) {
        message += "\nIf  you  have  any  feedback  don't  hesitate  to  let  me  know  at\n" + address;
    }
    endWithNotice(ConfirmationTitle::INFO, std::move(message));
}

}  // namespace currentGame
