/*
 * Pays out a won duel and shows the result. The constructor settles a conquest in memory through
 * `conquer`, and leaves the new resources and the loot in fields from which `init` later builds
 * the panel. A defence skips that, so it gets the plain summary panel instead. The rating question
 * waits for the first `update` after `init`.
 */
#include "currentGame/states/campaign/StateLevelWon.h"

#include <algorithm>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_LosePlayerStatsTab.h"
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_PlayerStatsTab.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "varesk/facades/AchievementsFacade.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

// Loot, in game seconds of the winner's income.
constexpr double MIN_LOOT_SECONDS = 45;
constexpr double MAX_LOOT_SECONDS = 180;

}  // namespace

StateLevelWon::StateLevelWon(DuelResult result, Units destroyedUnits)
    : StateLevelFinished(std::move(result), std::move(destroyedUnits)) {
    if (_result.isConquest()) conquer();
}

void StateLevelWon::conquer() {
    const Province& province = _result.get_province();
    IdleEngine& economy = *_result.winner.strategicInfo->idleEngine;
    // This runs before `assignProvince`, so a resource counts as new by what the winner had
    // without this province.
    for (const auto& [id, count] : province.get_strategicResources()) {
        if (economy.getStrategicResourceStatus(id) == 0) _newResources.push_back(id);
    }
    // At a net income of 10 a second the loot falls between 450 and 1800. The field keeps the
    // drawn amount, so the panel shows the same sum that was paid.
    _loot = economy.globalNetIncomeRate * varesk::RandomHelper::real(MIN_LOOT_SECONDS, MAX_LOOT_SECONDS);
    economy.set_money(economy.get_money() + _loot);

    ProvincesManager& provinces = ProvincesManager::get_instance();
    provinces.assignProvince(_result.winner, province.id);
    varesk::AnalyticsFacade::get_instance().trackProvinceConquered(reportedName(province));
    // The count is taken after the province changed hands, so that it includes this one.
    varesk::AchievementsFacade::get_instance().updateAchievementProgress(
        Scenario::get(GameState::current().get_currentScenario())->achievementId,
        provinces.getProvinceCountForOwner(_result.winner));
}

void StateLevelWon::init(const platform::SpritePtr& container) {
    StateLevelFinished::init(container);
    present("ui/img/EN/Victory.png", _result.isConquest()
                                         ? buildSpoilsPanel()
                                         : std::make_unique<StateLevelFinished_LosePlayerStatsTab>(getTextSummary()));
    _gotoRate = asksForRating(_result);
    varesk::MediaPlayer::get_instance().play(SND_BATTLE_WON);
}

std::unique_ptr<platform::toolkit::LayoutController> StateLevelWon::buildSpoilsPanel() const {
    auto panel = std::make_unique<StateLevelFinished_PlayerStatsTab>();
    for (const auto& [id, count] : _result.get_province().get_strategicResources()) {
        panel->addResource(id, std::ranges::count(_newResources, id) > 0);
    }
    panel->increaseTreasure(0, _loot);
    return panel;
}

int StateLevelWon::update() {
    // `exchange` clears the flag on the first update whatever comes of it, so the question opens
    // at most once, and is dropped if the player has already left.
    if (std::exchange(_gotoRate, false) && _exitForm == CONTINUE) openPopup(std::make_shared<StatePreRateUsPopup>());
    return StateLevelFinished::update();
}

}  // namespace currentGame
