#pragma once

#include <map>
#include <string>
#include <vector>

/// Battle maps for tests: those of tests/fixtures/hex/maps, and others written from a few lines of text.
namespace support {

/// Makes the maps, tilesets and tables of tests/fixtures/hex the first assets to be found.
void useHexFixtures();
/// Enters the fixture realm MAIN with the tables of tests/fixtures/hex laid over it, and the game's own armatures.
void enterHexRealm();
/// Saves a text in the test's scratch folder as an asset beside the tilesets, and gives its id.
std::string saveMapText(const std::string& text, const std::string& name = "sketch.tmx");

/// A battle map with tiles of 64 by 74.
struct MapSketch {
    struct Piece {
        /// A unit id, or a kind of building.
        std::string name;
        std::string owner;
        int column = 0;
        int row = 0;
        std::map<std::string, std::string> properties;
    };

    /// A character for each cell: `.` grassland, `s` snow, `t` tundra, `d` desert, `b` beach, `~` sea, `#` limbo and a
    /// blank for no terrain; `f` forest, `m` mountain and `h` hill, on snow as capitals; `-` road, `=` highway,
    /// `r` river and `+` bridge, all on grassland.
    std::vector<std::string> rows;
    /// Laid over `rows`, and may be shorter: `1` P1, `2` P2, `T` PTutorial, `p` player1, `c` cpu1, `?` a nameless tile.
    std::vector<std::string> zones;
    std::vector<Piece> buildings;
    std::vector<Piece> units;
    std::map<std::string, std::string> properties = {
        {"objectives", "attacker:destroy->cpu1,defender:destroy->player1"}};

    /// The rows of a map that is all grassland.
    static std::vector<std::string> plain(int width, int height) {
        return {static_cast<std::size_t>(height), std::string(width, '.')};
    }

    std::string toTmx() const;
    std::string save() const { return saveMapText(toTmx()); }
};

}  // namespace support
