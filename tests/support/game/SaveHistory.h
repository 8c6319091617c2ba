#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DEF.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "varesk/gamestate/GameStateManager.h"

namespace support {

/// Keeps each version of the saved game that is handed to the disk while it lives. Any of them may be the one that a
/// crash leaves behind, since the disk writes them in the background, one after another. It looks at the last one
/// handed over at every trace line, and the game traces between any two of its saves; once the game has ended, at
/// the file.
class SaveHistory {
public:
    SaveHistory() { look(); }

    /// Stops looking, and gives the versions in order, from the one that was last handed over at the start, as files.
    const std::vector<std::string>& finish() {
        _listener.reset();
        look();
        return _versions;
    }

    /// Puts a version back while the game is not running.
    void restore(const std::string& version) const { std::ofstream(_file) << version; }

private:
    void look() {
        // Not made anew once the game has ended, which would read the files before a version is put back: the file
        // then holds the last version, since an end finishes the writes.
        const auto* saves = platform::existingSingleton<varesk::GameStateManager>();
        platform::Value stored;
        if (saves && saves->get_hasGameState()) {
            stored = saves->get_storedObject();
        } else if (const auto text = platform::files::read(_file)) {
            const platform::Value file = platform::Value::fromJson(*text);
            if (const platform::Value* payload = file.find("payload")) stored = *payload;
        }
        if (stored.isNull() || (!_versions.empty() && stored == _last)) return;
        _last = stored;
        const platform::Value file =
            platform::Value::Object{{"payload", stored}, {"version", std::string(DEF::GAME_VERSION())}};
        _versions.push_back(file.toJson());
    }

    const std::filesystem::path _file =
        platform::LaunchSettings::get_instance().dataFolder / "vaReskGames-Corvantis-Options.json";
    platform::Value _last;
    std::vector<std::string> _versions;
    platform::ScopedHandle _listener = platform::listenToTrace([this](std::string_view) { look(); });
};

}  // namespace support
