/*
 * Keeps the analytics facade out of the header that holds the reportRepair template.
 */
#include "currentGame/gamestate/Repair.h"

#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

void sendRepairPageView(const std::string& pageView) {
    varesk::AnalyticsFacade::get_instance().trackPageView(pageView);
}

}  // namespace currentGame
