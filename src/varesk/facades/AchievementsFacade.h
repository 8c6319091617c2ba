#pragma once

#include <string>
#include <vector>

namespace varesk {

/// Reports the player's achievements and shows their list. Before init(), reports are only traced.
class AchievementsFacade {
public:
    static AchievementsFacade& get_instance();

    void init();
    void unlockAchievement(const std::string& id);

    /// Sets the completed steps, even to fewer than before.
    void updateAchievementProgress(const std::string& id, int steps);
    void incrementAchievementProgres(const std::string& id, int steps);
    void revealAchievements(const std::vector<std::string>& ids);
    void showAchievements();

private:
    bool _authenticated = false;
};

}  // namespace varesk
