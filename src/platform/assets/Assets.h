#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapData;

/// The registry of the game's files. An id is a path below one of the roots, with or without "assets/" in front.
/// Asking for a missing asset raises an `Error` that names it.
class Assets {
public:
    static Assets& get_instance();
    /// Starts with the asset folder that belongs to the running program.
    Assets();

    /// Searches `folder` before all earlier roots.
    void addRoot(std::filesystem::path folder);

    /// The id without "assets/" in front.
    static std::string_view plainId(std::string_view id);
    static bool exists(std::string_view id);
    static std::filesystem::path getPath(std::string_view id);
    /// The file's bytes as they are.
    static std::string getBytes(std::string_view id);
    /// The file's text, without a byte-order mark.
    static std::string getText(std::string_view id);
    /// One picture shared by all who ask: draw into a copy, never into it.
    static std::shared_ptr<BitmapData> getBitmapData(std::string_view id);
    /// Asks the renderer, if there is one, to get the picture ready in the background, since it will show soon.
    static void preload(std::string_view id);
    /// The wishes made by `preload` since the last call.
    static std::vector<std::weak_ptr<BitmapData>> takePreloads();
    /// Lets the picture and its texture go as soon as nothing else holds it.
    static void release(std::string_view id);
    /// What the decoded pixels of the shared pictures take in memory, apart from their textures.
    static std::size_t get_decodedBytes();
    /// The sorted ids of the files in `folder` and below it, over all roots, that end in `extension`.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension = {});

private:
    std::optional<std::filesystem::path> find(std::string_view id) const;

    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::shared_ptr<BitmapData>, std::less<>> _pictures;
    std::vector<std::weak_ptr<BitmapData>> _preloads;
};

}  // namespace platform
