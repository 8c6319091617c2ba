/*
 * Builds small hexagonal maps as text, loads them through the asset fixtures and checks what comes
 * out: tile ids and flips, tilesets, objects, properties, drawn pixels and error messages. The
 * helpers nest, with layerOf making a layer, mapOf wrapping it in a two by two map and load saving
 * that text before it reads it back. Drawing is checked by sampling single pixels at places worked
 * out from the tile grid, so those tests depend on the tile size in mapOf.
 */
#include "platform/tilemap/TiledMap.h"

#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/BitmapData.h"
#include "support/HexMaps.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class TileMaps : public testing::Test {
protected:
    // The fixtures have to be in place before the first load, because every map from mapOf refers
    // to obstacle.tsx.
    TileMaps() { support::useHexFixtures(); }

    /// A map of two by two tiles.
    static std::string mapOf(const std::string& content) {
        return R"(<map orientation="hexagonal" width="2" height="2" tilewidth="64" tileheight="74" staggeraxis="y">)"
               R"(<tileset firstgid="1" source="../maps/obstacle.tsx"/>)" +
               content + "</map>";
    }
    // The data stands on a line of its own with blanks around it, so each encoding is also read
    // with surrounding white space.
    static std::string layerOf(std::string_view attributes, std::string_view data) {
        return fmt::format("<layer name='L'><data {}>\n  {}\n </data></layer>", attributes, data);
    }
    static std::shared_ptr<TiledMap> load(const std::string& text) {
        return TiledMap::load(support::saveMapText(text));
    }

    static constexpr const char* CSV = "encoding='csv'";
    static constexpr const char* BASE64 = "encoding='base64'";
    static constexpr const char* ZLIB = "encoding='base64' compression='zlib'";
    static constexpr const char* GZIP = "encoding='base64' compression='gzip'";
};

TEST_F(TileMaps, EveryEncodingGivesTheSameTiles) {
    // The top four bits of a number are flips and the rest is the tile id: 2147483650 is
    // 0x80000002, tile 2 with HORIZONTAL, and 805306369 is 0x30000001, tile 1 with both turns.
    for (const std::string& layer :
         {layerOf(CSV, "1,0,\n2147483650,805306369"), layerOf(BASE64, "AQAAAAAAAAACAACAAQAAMA=="),
          layerOf(ZLIB, "eJxjZIAAJgaGBkYGBgMAAuQAtQ=="),
          layerOf(GZIP, "H4sIAAAAAAACA2NkgAAmBoYGRgYGAwDiOnUvEAAAAA==")}) {
        EXPECT_THAT(load(mapOf(layer))->getLayerByName("L")->tiles,
                    ElementsAre(FieldsAre(1, 0), FieldsAre(0, 0), FieldsAre(2, Tile::HORIZONTAL),
                                FieldsAre(1, Tile::TURN_60 | Tile::TURN_120)))
            << layer;
    }
}

TEST_F(TileMaps, ReadsInlineTilesetsObjectsAndProperties) {
    // The inline tileset starts at 7, right after the ids of the obstacle tileset. The story
    // property has its value as element text instead of an attribute, and the object group sits
    // inside a group, where the lookup by name must still reach it.
    const auto map = load(mapOf(R"(
        <properties><property name="story">two
lines</property></properties>
        <tileset firstgid="7" name="inline" tilewidth="64" tileheight="74" margin="2" spacing="4">
          <image source="deploy.png" width="408" height="78"/>
          <tile id="0" type="bare"/>
          <tile id="1"><properties><property name="province" value="P9"/></properties></tile>
        </tileset>
        <group><objectgroup name="Things">
          <object name="a" type="old" x="1.5" y="-2" width="3" height="4"><properties><property name="k" value=""/></properties></object>
          <object name="b" class="new" gid="7" x="0" y="100" width="64" height="74"/>
        </objectgroup></group>)"));
    EXPECT_EQ(map->properties.get("story"), "two\nlines");
    const Tileset& tileset = *map->getTilesetByName("inline");
    // Six tiles fill the width: 2 + 6 * 64 + 5 * 4 + 2 = 408. The second one starts at 2 + 64 + 4
    // = 70.
    EXPECT_EQ(tileset.pictures.size(), 6u);
    EXPECT_EQ(tileset.pictures.at(1).region, (Rectangle{70, 2, 64, 74}));
    // The lookup takes map-wide ids: 7 is the tile with id 0, which has no properties and gives
    // null, and 8 is the one with id 1.
    EXPECT_EQ(tileset.getPropertiesOf(7), nullptr);
    EXPECT_EQ(tileset.getPropertiesOf(8)->get("province"), "P9");
    const auto& objects = map->getObjectGroupByName("Things")->objects;
    // An object with a gid is placed by its bottom edge, so its top is 100 - 74 = 26; a plain
    // object keeps its y. Both `type` and `class` fill the same field.
    EXPECT_THAT(objects, ElementsAre(FieldsAre("a", "old", 1.5, -2, 3, 4, testing::_),
                                     FieldsAre("b", "new", 0, 26, 64, 74, testing::_)));
    // A property with an empty value is still present, unlike one that was never set.
    EXPECT_TRUE(objects[0].properties.find("k"));
    EXPECT_FALSE(objects[1].properties.find("k"));
}

TEST_F(TileMaps, DrawsTilesTurnedAndFlippedInTheirPlaces) {
    // The tile is a road from the left side to the lower right. Sides count clockwise from the right one.
    const struct {
        std::uint32_t flips;
        // A horizontal flip takes side s to 3 - s and a turn by 60 degrees takes it to s + 1, both
        // modulo 6. The last case flips first: {1, 3} becomes {0, 2}, then {1, 3}; turning first
        // would give {1, 5}.
        std::vector<int> sides;
    } cases[] = {{0, {1, 3}},
                 {Tile::HORIZONTAL, {0, 2}},
                 {Tile::VERTICAL, {3, 5}},
                 {Tile::TURN_60, {2, 4}},
                 {Tile::TURN_120, {3, 5}},
                 {Tile::HORIZONTAL | Tile::TURN_60, {1, 3}}};
    for (const auto& [flips, sides] : cases) {
        BitmapData picture(160, 130);
        picture.draw(*load(mapOf(layerOf(CSV, fmt::format("0,0,0,{}", flips << 28 | 5)))));
        std::vector<int> reached;
        for (int side = 0; side < 6; ++side) {
            // The fourth tile is centred at 64 + 32 + 32 = 128 across, as the second row is
            // shifted by half a tile, and at 37 + 55 = 92 down. A spot 28 from there lies just
            // inside the side, whose distance is 32.
            const Point spot = Point{128, 92} + Matrix().rotate(side * M_PI / 3).transformPoint({28, 0});
            if (picture.getPixel32(spot.x, spot.y) != 0) reached.push_back(side);
        }
        EXPECT_EQ(reached, sides) << flips;
    }
}

TEST_F(TileMaps, ALayerTakesTheLooksOfItsGroup) {
    BitmapData picture(160, 130);
    picture.draw(*load(mapOf("<group opacity='0.5' offsety='20'>" + layerOf(CSV, "1,0,0,0") +
                             "</group><group visible='0'>" + layerOf(CSV, "0,1,0,0") + "</group>")));
    // The first tile's centre moves from y 37 to 57 with the group's offset, and half opacity
    // gives an alpha near 128; the tolerance allows for rounding.
    EXPECT_NEAR(picture.getPixel32(32, 57) >> 24, 128, 1);
    EXPECT_EQ(picture.getPixel32(96, 37), 0u);
}

TEST_F(TileMaps, NamesWhatItCannotRead) {
    const std::pair<std::string, const char*> cases[] = {
        {mapOf(layerOf(CSV, "1,1,1,1,1")), "holds 5 tiles instead of 4"},
        {mapOf(layerOf(CSV, "1,-1,1,1")), "\"-1\" is no tile id"},
        {mapOf(layerOf(CSV, "1,1,1,7")), "no tileset has the tile 7"},
        {mapOf(layerOf(BASE64, "AQAAAAA=")), "cut in the middle"},
        {mapOf(layerOf(BASE64, "AQ*A")), "not base64"},
        {mapOf(layerOf(ZLIB, "eJxjZIAAJgaGBkYGBgM=")), "cut, damaged or too long"},
        {mapOf(layerOf(ZLIB, "eJztwTEBAAAAwqD1T20MH6AAAACAtwEPoAAB")), "cut, damaged or too long"},
        {mapOf(layerOf("encoding='base64' compression='zstd'", "AAAA")), "\"zstd\" is not supported"},
        {mapOf("<tileset firstgid='9' source='gone.tsx'/>"), "\"gone.tsx\" is not among the assets"},
        {mapOf("<tileset firstgid='9' source='../../hex/maps/deploy.tsx'/>"), "is not among the assets"},
        {replaceAll(mapOf(""), "hexagonal", "isometric"), "must be hexagonal"},
        {replaceAll(mapOf(""), "<map ", "<map infinite='1' "), "infinite"},
        {replaceAll(mapOf(""), "tilewidth=\"64\"", "tilewidth=\"0\""), "tilewidth must be"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { load(row.first); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::StartsWith("maps/sketch.tmx:1: "), testing::HasSubstr(row.second))));
    }
}

}  // namespace
}  // namespace platform
