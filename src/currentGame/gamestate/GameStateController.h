#pragma once

#include <string>

#include "currentGame/settings/DifficultyMode.h"

namespace currentGame {

/// The operations that concern every member of the loaded realm at once: setting it up, starting a new game, saving.
class GameStateController {
public:
    static GameStateController& get_instance();

    /// Restores or freshly starts the members of the realm whose tables were just read, and repairs the ownership of
    /// its provinces. Writes nothing to storage.
    void initScenario(const std::string& scenarioId);
    /// Wipes the campaign, starts the loaded realm afresh and stores the new game.
    void setupNewGame(DifficultyMode difficulty);

    /// Stores every member and the player record in one write.
    void save();
    /// The same, but only when something changed, and without making the game wait for the device.
    void saveInBackground();
    /// Writes the record back as start-up has read it.
    void load();

    void saveAllStrategicInfos();
    void resetAllStrategicInfos();
    void loadAllStrategicInfos();
    void initAllStrategicInfos();
    /// Gives every province to its initial owner, without saving.
    void preAssignProvinces();

    void init() {}
    void resetScenarios() {}
    void resetAll() {}
};

}  // namespace currentGame
