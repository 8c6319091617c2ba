#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/StorageSlot.h"

namespace platform {

/// What the game says about one achievement.
struct Achievement {
    std::string id;
    std::string title;
    std::string description;
    int totalSteps = 0;  ///< 0 for one that is earned in a single stroke.
    bool hidden = false;
};

/// How far the player has come with one achievement.
struct AchievementProgress {
    bool unlocked = false;
    bool revealed = false;
    int steps = 0;
    int mostSteps = 0;  ///< Steps can be lost again, but what they have earned stays.

    bool earns(const Achievement& goal) const {
        return unlocked || (goal.totalSteps > 0 && mostSteps >= goal.totalSteps);
    }
    bool operator==(const AchievementProgress&) const = default;
};

/// The player's achievements, kept in `achievements.json` of the data folder.
class Achievements {
public:
    using Catalogue = std::function<std::vector<Achievement>()>;

    /// The first call reads the file, and throws StorageError when it exists but cannot be read.
    static Achievements& get_instance();

    /// The catalogue is asked only when the list is shown.
    void set_catalogue(Catalogue catalogue) { _catalogue = std::move(catalogue); }

    void unlock(const std::string& id);
    void reveal(const std::string& id);
    void setSteps(const std::string& id, int steps);
    AchievementProgress progressOf(const std::string& id) const;

    /// Opens the list over the game.
    void show() const;

    /// Waits for the writes of the list under way, as the game ends, if the list was ever used. When the last of them
    /// failed, gives one line for the player that says what is lost and why.
    static std::optional<std::string> finishWrites();

private:
    void change(const std::string& id, const std::function<void(AchievementProgress&)>& edit);

    Catalogue _catalogue;
    /// Written on a thread of its own, so that no turn of the game waits for the disk.
    StorageSlot _slot{"achievements", "list of achievements"};
};

}  // namespace platform
