#include "varesk/facades/AchievementsFacade.h"

#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/services/Achievements.h"

namespace varesk {

using platform::Achievements;

AchievementsFacade& AchievementsFacade::get_instance() {
    return platform::singleton<AchievementsFacade>();
}

void AchievementsFacade::init() {
    if (_authenticated) return;
    platform::trace("try authenticate");
    // The achievements are the desktop user's own, so signing in is opening their file.
    Achievements::get_instance();
    _authenticated = true;
}

void AchievementsFacade::unlockAchievement(const std::string& id) {
    platform::trace("ACHIEVEMENT UNLOCKED {}", id);
    if (_authenticated) Achievements::get_instance().unlock(id);
}

void AchievementsFacade::updateAchievementProgress(const std::string& id, int steps) {
    platform::trace("ACHIEVEMENT PROGRESS {} --> {}", id, steps);
    if (_authenticated) Achievements::get_instance().setSteps(id, steps);
}

void AchievementsFacade::incrementAchievementProgres(const std::string& id, int steps) {
    if (!_authenticated) return;
    const double done = Achievements::get_instance().progressOf(id).steps;
    Achievements::get_instance().setSteps(id, platform::toInt(done + steps));
}

void AchievementsFacade::revealAchievements(const std::vector<std::string>& ids) {
    if (!_authenticated) return;
    for (const std::string& id : ids) Achievements::get_instance().reveal(id);
}

void AchievementsFacade::showAchievements() {
    if (_authenticated) Achievements::get_instance().show();
}

}  // namespace varesk
