/*
 * Holds the record in memory and moves it to and from its save slot as a plain value. init() has
 * to come first: it lets the record judge the stored files, then loads what they hold into it.
 * Without a record, loading and saving do nothing, while reset() and access to the record throw.
 */
#include "varesk/gamestate/GameStateManager.h"

#include "DEF.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace varesk {

GameStateManager& GameStateManager::get_instance() {
    return platform::singleton<GameStateManager>();
}

GameStateManager::GameStateManager()
    : _saveGame(fmt::format("vaReskGames-{}-Options", DEF::GAME_NAME), std::string(DEF::GAME_VERSION())) {}

void GameStateManager::init(std::unique_ptr<IGameState> state) {
    _options = std::move(state);
    _saveGame.open([&prototype = *_options](const platform::Value& payload) { return prototype.judge(payload); });
    // The damaged file is kept already. Storing what could be read keeps the next start from finding it again.
    if (load() != platform::Readability::WHOLE) save();
}

platform::Readability GameStateManager::load() {
    if (!_options) return platform::Readability::NONE;
    if (_saveGame.isFirstTime()) {
        _isFirstTime = true;
        // The defaults go into the slot first, so the load below reads back a real value instead
        // of null.
        save();
    }
    return _options->fromObject(_saveGame.load());
}

void GameStateManager::save() {
    if (!_options) return;
    _lastSaveTime = platform::runTime();
    _saveGame.save(_options->toObject());
}

void GameStateManager::saveChangesInBackground() {
    if (!_options) return;
    _lastSaveTime = platform::runTime();
    platform::Value record = _options->toObject();
    // Equal values are not enough to skip the write, because the last save may have been refused
    // by the device.
    if (record != _saveGame.load() || _saveGame.isRefused()) _saveGame.save(std::move(record));
}

void GameStateManager::reset() {
    _options = record().newInstance();
    save();
}

void GameStateManager::keepDamagedRecord() {
    _saveGame.keepAsRead();
}

IGameState& GameStateManager::record() const {
    if (!_options) throw platform::Error("The player record is used before it has been loaded");
    return *_options;
}

}  // namespace varesk
