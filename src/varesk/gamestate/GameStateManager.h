#pragma once

#include <memory>

#include "varesk/gamestate/IGameState.h"
#include "varesk/gamestate/SaveGame.h"

namespace varesk {

/// Owns the one persistent record while the game runs, reads it at start-up and writes it whenever asked. There is
/// no autosave.
class GameStateManager {
public:
    /// The first call opens the slot, and throws platform::StorageError when it is in use or unreadable.
    static GameStateManager& get_instance();
    GameStateManager();

    /// Keeps the record and loads the stored values into it.
    void init(std::unique_ptr<IGameState> state);

    /// Applies the stored values to the record; on a first run its defaults are stored first.
    void load();
    void save();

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
};

}  // namespace varesk
