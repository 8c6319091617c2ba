#pragma once

#include <cstdint>

#include "varesk/statelib/State.h"

namespace platform {
class Value;
}

namespace currentGame {

/// A short wait before the assets are loaded, in which a player whose game does not load can send a problem report.
class StateBoot : public varesk::State {
public:
    void init(const std::shared_ptr<platform::Sprite>& container) override;
    int update() override;
    void destroy() override;

    /// For reproducing a reported problem: each overwrites the saved game, with the built-in record or a given one.
    static void loadExternalSave();
    static void loadExternalObj(const platform::Value& record);

private:
    std::shared_ptr<platform::Sprite> addPicture(std::string_view assetId);
    void onClick();
    void uploadSavegame();

    std::int64_t _waitUntilTime = 0;
    std::shared_ptr<platform::Sprite> _gameNotLoadingButton, _reportStatus;
};

}  // namespace currentGame
