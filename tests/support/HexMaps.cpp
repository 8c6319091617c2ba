/*
 * Turns a few lines of text into a hexagonal battle map in TMX form and makes it loadable as an
 * asset. The same `rows` are read three times, through one gid table each for ground, overlay and
 * obstacle, while `zones` fill a layer of their own. The finished text goes to the scratch folder,
 * which hangs on XDG_DATA_HOME.
 */
#include "support/HexMaps.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/core/Strings.h"
#include "support/PrivateDesktop.h"

namespace support {
namespace {

using Gids = std::map<char, int>;

// The gids count on from the `firstgid` values in toTmx(): terrain from 1, obstacles from 11,
// zones from 17. A feature also needs its ground here: `M` gives 2 in this table and 7 in
// OVERLAYS.
const Gids GROUND = {{'#', 1}, {'s', 2}, {'t', 3}, {'d', 4}, {'.', 6}, {'b', 9}, {'~', 10}, {'f', 6}, {'m', 6},
                     {'h', 6}, {'F', 2}, {'M', 2}, {'H', 2}, {'-', 6}, {'=', 6}, {'r', 6},  {'+', 6}};
const Gids OVERLAYS = {{'f', 5}, {'m', 7}, {'h', 8}, {'F', 5}, {'M', 7}, {'H', 8}};
const Gids OBSTACLES = {{'-', 11}, {'=', 12}, {'r', 13}, {'+', 14}};
const Gids ZONES = {{'?', 17}, {'1', 18}, {'2', 19}, {'T', 20}, {'p', 21}, {'c', 22}};

std::string propertiesXml(const std::map<std::string, std::string>& properties) {
    std::string xml = "<properties>";
    for (const auto& [name, value] : properties) xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    return xml + "</properties>";
}

// Places each piece at the middle of its cell, with odd rows half a tile to the right as
// `staggerindex` says. Column 2, row 1 gives x = 128 + 32 + 32 = 192 and y = 55 + 37 = 92.
std::string groupXml(const char* name, const std::vector<MapSketch::Piece>& pieces) {
    std::string xml = fmt::format(R"(<objectgroup name="{}">)", name);
    for (const auto& piece : pieces) {
        xml += fmt::format(R"(<object name="{}" type="{}" x="{}" y="{}">{}</object>)", piece.name, piece.owner,
                           piece.column * 64 + 32 + piece.row % 2 * 32, piece.row * 55 + 37,
                           propertiesXml(piece.properties));
    }
    return xml + "</objectgroup>\n";
}

}  // namespace

void useHexFixtures() {
    platform::Assets::get_instance().addRoot("fixtures/hex");
    platform::Assets::get_instance().addRoot(CORVANTIS_SOURCE_DIR "/tests/fixtures/hex");
}

std::string saveMapText(const std::string& text, const std::string& name) {
    const std::string id = "maps/" + name;
    std::filesystem::create_directories(scratchFolder() / "maps");
    std::ofstream(scratchFolder() / id) << text;
    // The stream above is a temporary, so the file is closed and complete by now. A second save
    // under the same name finds the id and adds no further root.
    if (!platform::Assets::exists(id)) platform::Assets::get_instance().addRoot(scratchFolder());
    return id;
}

std::string MapSketch::toTmx() const {
    // The first row sets the width, and a sketch without rows throws here.
    const std::size_t width = rows.at(0).size();
    const auto layerXml = [&](const char* name, std::vector<std::string> lines, const Gids& gids) {
        std::vector<std::string> ids;
        // Layers must have one gid for each cell, so missing lines and short ones are filled with
        // blanks, which become 0, and longer ones are cut.
        lines.resize(rows.size());
        for (std::string& line : lines) {
            line.resize(width, ' ');
            for (const char cell : line) ids.push_back(std::to_string(gids.contains(cell) ? gids.at(cell) : 0));
        }
        return fmt::format("<layer name=\"{}\"><data encoding=\"csv\">{}</data></layer>\n", name,
                           platform::join(ids, ","));
    };
    return fmt::format(R"(<map orientation="hexagonal" width="{}" height="{}" tilewidth="64" tileheight="74"
staggeraxis="y" staggerindex="odd">{}
<tileset firstgid="1" source="terrain.tsx"/>
<tileset firstgid="11" source="obstacle.tsx"/>
<tileset firstgid="17" source="deploy.tsx"/>
{}{}{}{}{}{}</map>)",
                       width, rows.size(), propertiesXml(properties), layerXml("Terrain", rows, GROUND),
                       layerXml("UpperTerrain", rows, OVERLAYS), layerXml("Obstacles", rows, OBSTACLES),
                       layerXml("Deploy", zones, ZONES), groupXml("Buildings", buildings), groupXml("Units", units));
}

}  // namespace support
