#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "varesk/gamestate/IGameState.h"
#include "varesk/gamestate/SaveGame.h"

namespace varesk {

/// Owns the one persistent record while the game runs, reads it at start-up and writes it whenever asked.
class GameStateManager {
public:
    /// The first call claims the data folder and reads the saved files, and throws platform::StorageError when the
    /// folder is in use, the saved file cannot be read, or a later version of the game saved it or its backup.
    static GameStateManager& get_instance();
    GameStateManager();

    /// Keeps the record, judges the saved files against it and loads the stored values into it. A stored record that
    /// cannot be read whole is kept aside, and its backup used when that can. Throws platform::StorageError when a
    /// file that is needed cannot be read or kept, or when the files were replaced by those of a later version since
    /// the first call.
    void init(std::unique_ptr<IGameState> state);

    /// Applies the stored values to the record, and tells how much of them it could use; on a first run its
    /// defaults are stored first.
    platform::Readability load();
    /// Stores the record. It is made here and written on the slot's own thread, so the game goes on while the device
    /// writes, and saves land in the order they were made; a refusal is told between two frames.
    void save();
    /// The same, but only if the record differs from the one stored last, or that one may not have been written.
    void saveChangesInBackground();
    /// Waits for the saves under way, as the game ends; the only wait for the device. When the record in memory did
    /// not reach the device, gives one line for the player that says what is lost and why.
    std::optional<std::string> finishSaves() { return _saveGame.finishWrites(); }
    /// On the run clock, when the record was last stored, or last found to need no storing.
    std::int64_t get_lastSaveTime() const { return _lastSaveTime; }

    /// A part of the stored record turned out unusable after it was loaded: keeps the file that it was read from,
    /// and tells the player, once.
    void keepDamagedRecord();

    /// Replaces the record by a fresh one and saves that. References to the old record die with it.
    void reset();

    /// Whether this run found a stored record at its first load.
    bool get_hasSavedState() const { return !_isFirstTime; }
    bool get_hasGameState() const { return _options != nullptr; }

    /// The record, as the class that init() was given. Throws before init().
    template <class Record = IGameState>
    Record& get_gameState() const {
        return static_cast<Record&>(record());
    }

    /// What was last saved, whatever the record in memory has become since.
    const platform::Value& get_storedObject() const { return _saveGame.load(); }

private:
    IGameState& record() const;

    SaveGame _saveGame;
    std::unique_ptr<IGameState> _options;
    bool _isFirstTime = false;
    std::int64_t _lastSaveTime = 0;
};

}  // namespace varesk
