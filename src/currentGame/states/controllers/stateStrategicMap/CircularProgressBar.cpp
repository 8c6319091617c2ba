/*
 * Looks up the parts of a ring symbol once and sets them from a timer on each update.
 */
#include "currentGame/states/controllers/stateStrategicMap/CircularProgressBar.h"

#include "currentGame/utils/ActionTimerComponent.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Numbers.h"
#include "platform/display/TextField.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {

CircularProgressBar::CircularProgressBar()
    : _view(platform::Symbols::create("CircularProgressBar")),
      _bar(_view->child<platform::MovieClip>("bar")),
      _organizationText(_view->child<platform::MovieClip>("organizationText")),
      _timerText(_view->child<platform::TextField>("timerText")) {}

void CircularProgressBar::update(const ActionTimerComponent& timer, bool done) {
    const double progress = timer.get_progress();
    _timerText->set_text(done ? "DONE" : varesk::TimeUtil::formatTime(timer.get_secondsToNextLevel()));
    // The ring's frames count percent, so a progress of 0.5 stops at frame 50 and a finished timer
    // at 100.
    _bar->gotoAndStop(done ? 100 : platform::toInt(progress * 100));
    // The bonus text names the frame to show, so the symbol needs a frame for each text that
    // bonusToString can give here.
    _organizationText->gotoAndStop(StrategicInfoUtils::bonusToString(StrategicInfoUtils::getBattleBonus(progress)));
}

}  // namespace currentGame
