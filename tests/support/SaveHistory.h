#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"

namespace support {

/// Keeps each version of the saved game that reaches the disk while it lives, which is all that a crash can leave
/// behind. It looks at the file at every trace line, and the game traces between any two of its writes.
class SaveHistory {
public:
    /// Stops looking, and gives the versions in order, from the one that was there at the start.
    const std::vector<std::string>& finish() {
        _listener.reset();
        look();
        return _versions;
    }

    /// Puts a version back while the game is not running.
    void restore(const std::string& version) const { std::ofstream(_file) << version; }

private:
    void look() {
        std::ostringstream text;
        text << std::ifstream(_file).rdbuf();
        if (_versions.empty() || _versions.back() != text.str()) _versions.push_back(text.str());
    }

    const std::filesystem::path _file =
        platform::LaunchSettings::get_instance().dataFolder / "vaReskGames-Corvantis-Options.json";
    std::vector<std::string> _versions;
    platform::ScopedHandle _listener = platform::listenToTrace([this](std::string_view) { look(); });
};

}  // namespace support
