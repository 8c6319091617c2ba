#include "platform/services/PlayersFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/services/LaunchSettings.h"
#include "platform/services/UserFolders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Hidden {
    std::string folder;
    std::string shownAs;
    bool isWhole;  ///< Without a slash at its end, so that it must not go on as a longer name.
};

/// The build folder that holds the program, or the prefix whose bin/ does.
fs::path programPrefix() {
    std::error_code unknown;
    const fs::path folder = fs::canonical("/proc/self/exe", unknown).parent_path();
    return folder.filename() == "bin" ? folder.parent_path() : folder;
}

/// The folder as it was named and as it is, links followed: what lies in it, and the folder itself.
void add(std::vector<Hidden>& hidden, const fs::path& folder, const std::string& shownAs) {
    std::error_code unknown;
    for (const fs::path& form : {folder, fs::weakly_canonical(folder, unknown)}) {
        // The root as a home (of some services' users) holds every path, and is no one's.
        if (!form.is_absolute() || form == form.root_path()) continue;
        hidden.push_back({(form / "").string(), shownAs.empty() ? "" : shownAs + "/", false});
        hidden.push_back({form.string(), shownAs.empty() ? "." : shownAs, true});
    }
}

bool goesOnAsAName(const std::string& text, std::size_t at) {
    if (at >= text.size()) return false;
    const unsigned char next = text[at];
    return std::isalnum(next) || next == '.' || next == '-' || next == '_';
}

void replaceAll(std::string& text, const Hidden& hidden) {
    for (std::size_t at = text.find(hidden.folder); at != text.npos; at = text.find(hidden.folder, at)) {
        if (hidden.isWhole && goesOnAsAName(text, at + hidden.folder.size())) {
            ++at;
            continue;
        }
        text.replace(at, hidden.folder.size(), hidden.shownAs);
        at += hidden.shownAs.size();
    }
}

}  // namespace

std::string hidePlayersFolders(std::string text) {
    std::vector<Hidden> hidden;
    add(hidden, LaunchSettings::get_instance().dataFolder, "<data folder>");
    add(hidden, programPrefix(), "");
    if (const auto home = userFolders::home()) add(hidden, *home, "~");
    // The innermost folder first, so that the data folder in the home folder is named as the data folder.
    std::ranges::stable_sort(hidden, std::greater{}, [](const Hidden& one) { return one.folder.size(); });
    for (const Hidden& one : hidden) replaceAll(text, one);
    return text;
}

}  // namespace platform
