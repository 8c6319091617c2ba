/*
 * Ends a duel for the campaign. returnToCampaign restarts the attacker's timer, clears the duel
 * and the invasion's origin from the record, and then takes one of two ways: back to the origin
 * when a computer member won against an invasion, or on into the current realm. Both ways save
 * after the record has changed, so a game that is opened later does not find the finished duel
 * again.
 */
#include "currentGame/states/campaign/DuelResult.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "currentGame/states/campaign/StateStrategicBackground.h"
#include "platform/services/LaunchSettings.h"
#include "varesk/facades/AchievementsFacade.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {
namespace {

void restartOrganization(StrategicInfo& member) {
    member.get_actionTimer().stop();
    member.get_actionTimer().start(static_cast<double>(member.get_provinces().size()));
}

}  // namespace

FactionMember& DuelResult::get_human() const {
    // One of the two is human, so a look at the attacker settles it.
    return attacker.cpuControlled ? defender : attacker;
}

const Province& DuelResult::get_province() const {
    return *ProvincesManager::get_instance().getProvinceById(provinceId);
}

std::string reportedName(const Province& province) {
    return province.name + "(" + province.id + ")";
}

bool asksForRating(const DuelResult& result) {
    const GameState& record = GameState::current();
    return result.isConquest() && result.provinceId == "P7" && !record.alreadyRated &&
           record.get_currentScenario() != Scenario::TUTORIAL;
}

std::shared_ptr<varesk::State> returnToCampaign(const DuelResult& result, bool fromSavedGame) {
    GameState& record = GameState::current();
    restartOrganization(*result.attacker.strategicInfo);
    record.battleInProgress.reset();
    // Emptied whoever won, so that a later duel in this realm does not count as an invasion.
    const auto origin = std::exchange(record.invadingFromScenario, std::nullopt);
    if (origin && result.winner.cpuControlled) {
        // This way returns before the unlocking below, so a failed invasion does not open the
        // realm.
        GameStateController::get_instance().saveAllStrategicInfos();
        return std::make_shared<StateInitScenario>(*origin);  // This saves.
    }

    const std::string& realm = record.get_currentScenario();
    // The check keeps a realm from being listed or reported twice.
    if (!record.isScenarioUnlocked(realm)) {
        varesk::AnalyticsFacade::get_instance().trackPageView("unlockedScenario/" + realm);
        record.unlockedScenarios.push_back(realm);
    }
    if (realm == "ASGARD" && result.winner.strategicInfo->getResourceCount("HERO GENERAL") > 0) {
        varesk::AchievementsFacade::get_instance().unlockAchievement(
            platform::LaunchSettings::get_instance().heroGeneralAchievementId);
    }
    const bool askForRating = fromSavedGame && asksForRating(result);
    GameStateController::get_instance().save();
    return std::make_shared<StateStrategicBackground>(result.get_human(), *Scenario::get(realm), fromSavedGame,
                                                      askForRating);
}

}  // namespace currentGame
