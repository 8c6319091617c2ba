/*
 * Hands a lost province to its attacker in the constructor, then shows the defeat panel with the
 * battle summary and plays its sound in `init`.
 */
#include "currentGame/states/campaign/StateLevelLose.h"

#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_LosePlayerStatsTab.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

StateLevelLose::StateLevelLose(DuelResult result, Units destroyedUnits)
    : StateLevelFinished(std::move(result), std::move(destroyedUnits)) {
    // This has to happen before `init`, whose base part saves: done later, the new owner would be
    // absent from that write.
    if (_result.isConquest()) ProvincesManager::get_instance().assignProvince(_result.attacker, _result.provinceId);
    varesk::AnalyticsFacade::get_instance().trackPageView("loseBattle/" + reportedName(_result.get_province()));
}

void StateLevelLose::init(const platform::SpritePtr& container) {
    StateLevelFinished::init(container);
    present("ui/img/EN/Defeat.png", std::make_unique<StateLevelFinished_LosePlayerStatsTab>(getTextSummary()));
    varesk::MediaPlayer::get_instance().play(SND_BATTLE_LOST);
}

}  // namespace currentGame
