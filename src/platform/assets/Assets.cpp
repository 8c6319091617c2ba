/*
 * Finds files by trying a list of root folders in order, and keeps decoded pictures in a map under
 * their plain id. The static functions all work on the one shared instance. Text is read through
 * `getBytes`, which goes through `getPath`, so a missing file ends in the same error whichever way
 * it is asked for. A preload decodes the picture into the map at once and leaves a weak pointer in
 * a list, which `takePreloads` hands over and empties.
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <set>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, or in its prefix once installed.
fs::path ownAssetFolder() {
    // The link is resolved to the program's real place, so the result does not depend on the
    // working directory.
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/corvantis/assets";
    // A folder beside the program wins. A program in /opt/game/bin without one looks below
    // /opt/game/share; if that is missing too, the path beside the program is returned although
    // nothing is there.
    return !fs::is_directory(programFolder / "assets") && fs::is_directory(installed) ? installed
                                                                                      : programFolder / "assets";
}

}  // namespace

Assets& Assets::get_instance() {
    return singleton<Assets>();
}

Assets::Assets() : _roots{ownAssetFolder()} {}

void Assets::addRoot(fs::path folder) {
    // Going in at the front keeps the program's own folder last, which is the one that `getPath`
    // names in its error.
    _roots.insert(_roots.begin(), std::move(folder));
    // The new root may hold other files under the same ids, so pictures must be looked up again.
    // Whoever holds an old one keeps it.
    _pictures.clear();
}

std::string_view Assets::plainId(std::string_view id) {
    constexpr std::string_view PREFIX = "assets/";
    // The result is a view into the caller's `id` and must not outlive it.
    return id.starts_with(PREFIX) ? id.substr(PREFIX.size()) : id;
}

std::optional<fs::path> Assets::find(std::string_view id) const {
    for (const fs::path& root : _roots) {
        // With an error code to fill, the check answers false instead of throwing, and the search
        // goes on to the next root.
        std::error_code unreadable;
        fs::path file = root / plainId(id);
        if (fs::is_regular_file(file, unreadable)) return file;
    }
    return std::nullopt;
}

bool Assets::exists(std::string_view id) {
    return get_instance().find(id).has_value();
}

fs::path Assets::getPath(std::string_view id) {
    if (auto file = get_instance().find(id)) return *file;
    throw Error("the asset \"{}\" is missing from {}", id, get_instance()._roots.back().string());
}

std::string Assets::getBytes(std::string_view id) {
    const fs::path file = getPath(id);
    std::string bytes(fs::file_size(file), '\0');
    // A file that yields fewer bytes than its size promised fails here too, rather than leaving
    // zeros at the end.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error("the asset {} cannot be read", file.string());
    }
    return bytes;
}

std::string Assets::getText(std::string_view id) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text = getBytes(id);
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

BitmapDataPtr Assets::getBitmapData(std::string_view id) {
    auto& pictures = get_instance()._pictures;
    if (const auto found = pictures.find(plainId(id)); found != pictures.end()) return found->second;
    // The picture is made before the map is touched, so a failed load leaves no entry behind and
    // the next request tries again.
    return pictures.emplace(plainId(id), std::make_shared<BitmapData>(getPath(id))).first->second;
}

void Assets::preload(std::string_view id) {
    const BitmapDataPtr picture = getBitmapData(id);
    // An earlier wish for the same picture is dropped as well, so it is listed once, at the end.
    auto& preloads = get_instance()._preloads;
    // Without a renderer nobody takes the list, which must not grow for ever.
    std::erase_if(preloads, [&picture](const auto& wish) { return wish.expired() || wish.lock() == picture; });
    preloads.push_back(picture);
}

std::vector<std::weak_ptr<BitmapData>> Assets::takePreloads() {
    return std::exchange(get_instance()._preloads, {});
}

void Assets::release(std::string_view id) {
    get_instance()._pictures.erase(std::string(plainId(id)));
}

std::size_t Assets::get_decodedBytes() {
    std::size_t bytes = 0;
    for (const auto& [id, picture] : get_instance()._pictures) bytes += picture->get_heldBytes();
    return bytes;
}

std::vector<std::string> Assets::list(std::string_view folder, std::string_view extension) {
    // The set sorts the ids and merges one that several roots hold.
    std::set<std::string> ids;
    for (const fs::path& root : get_instance()._roots) {
        // Iterating over a folder that does not exist would throw, and a root need not have every
        // folder.
        if (!fs::is_directory(root / plainId(folder))) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / plainId(folder))) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
                // Relative to the root, not to `folder`, so that the id can be passed straight
                // back to the other functions.
                ids.insert(entry.path().lexically_relative(root).string());
            }
        }
    }
    return {ids.begin(), ids.end()};
}

}  // namespace platform
