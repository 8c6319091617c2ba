// Reads a TMX file, and the tilesets that it names, into a `TiledMap`.

#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/assets/XmlElement.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/tilemap/LayerData.h"
#include "platform/tilemap/TiledMap.h"

namespace platform {
namespace {

constexpr int MAX_TILES_ACROSS = 512;
constexpr int MAX_TILE_SIZE = 1024;
constexpr int MAX_IMAGE_SIZE = 16384;
constexpr int MAX_TILESET_SIZE = 65536;
/// The four bits above the id tell how the tile is flipped.
constexpr int GID_BITS = 28;
// 268435455, which is both the highest id and the mask that cuts the flip bits off a word.
constexpr int MAX_GID = (1 << GID_BITS) - 1;

/// An element that knows its file.
struct Node : XmlElement {
    // Keeps references to the asset and the path, so both must outlive this node and the nodes
    // that `at` makes from it.
    Node(const XmlAsset& asset, const std::string& assetPath, pugi::xml_node node)
        : XmlElement(asset, node), file(asset), path(assetPath), xml(node) {}

    Node at(pugi::xml_node other) const { return {file, path, other}; }

    // NaN passes both range tests but differs from its own floor, so it fails too. The tests stand
    // before the cast, which is undefined for a value that no int can hold. A fallback has to pass
    // them as well.
    int whole(const char* name, int least, int most, std::optional<double> fallback = {}) const {
        const double value = number(name, fallback);
        if (value < least || value > most || value != std::floor(value)) {
            fail(fmt::format("{} must be a whole number from {} to {}, not {}", name, least, most, value));
        }
        return static_cast<int>(value);
    }

    /// The asset that the attribute "source" names, relative to this file.
    std::string source() const {
        // Normalizing first lets inner ".." steps cancel: "../tiles/a.tsx" named in
        // "maps/town.tmx" becomes "tiles/a.tsx". A path that climbs above the root still begins
        // with ".." and is refused below.
        const std::filesystem::path id =
            (std::filesystem::path(path).parent_path() / text("source")).lexically_normal();
        if (id.is_absolute() || *id.begin() == ".." || !Assets::exists(id.string())) {
            fail(fmt::format("\"{}\" is not among the assets", text("source")));
        }
        return id.string();
    }

    Properties properties() const {
        Properties found;
        for (const pugi::xml_node property : xml.child("properties").children("property")) {
            // A text of several lines stands inside the element.
            found.values[at(property).text("name")] = property.attribute("value").as_string(property.child_value());
        }
        return found;
    }

    const XmlAsset& file;
    const std::string& path;
    pugi::xml_node xml;
};

/// A whole picture. Its stated size is the one that counts on the map, however many pixels the file has.
TilePicture readImage(const Node& node) {
    const BitmapDataPtr image = Assets::getBitmapData(node.source());
    const double width = node.whole("width", 1, MAX_IMAGE_SIZE, image->get_pixelWidth());
    const double height = node.whole("height", 1, MAX_IMAGE_SIZE, image->get_pixelHeight());
    return {image, image->get_rect(), {width, height}};
}

// Cuts the sheet row by row and numbers the tiles from 0. A tile that would cross the right or
// bottom edge is left out. On a sheet 100 wide, tiles of 32 with a spacing of 2 start at 0, 34 and
// 68, and the last one ends exactly at 100.
void cutSheet(const Node& node, const TilePicture& sheet, Tileset& tileset) {
    const double width = node.whole("tilewidth", 1, MAX_TILE_SIZE), height = node.whole("tileheight", 1, MAX_TILE_SIZE);
    const int margin = node.whole("margin", 0, MAX_TILE_SIZE, 0), spacing = node.whole("spacing", 0, MAX_TILE_SIZE, 0);
    // The loops count in the stated size, but a region is in the file's own pixels. A file 200
    // wide that is stated as 100 gives a factor of 2, so a tile from 34 to 66 is taken from 68 to
    // 132.
    const Matrix toImage = Matrix().scale(sheet.region.width / sheet.size.x, sheet.region.height / sheet.size.y);
    int id = 0;
    for (double y = margin; y + height <= sheet.size.y; y += height + spacing) {
        for (double x = margin; x + width <= sheet.size.x; x += width + spacing) {
            if (id == MAX_TILESET_SIZE) node.fail("the tileset has too many tiles");
            tileset.pictures[id++] = {sheet.image, toImage.transformBounds({x, y, width, height}), {width, height}};
        }
    }
}

Tileset readTilesetBody(const Node& node, int firstGid) {
    Tileset tileset{.name = node.text("name"), .firstGid = firstGid};
    const Node offset = node.at(node.xml.child("tileoffset"));
    tileset.offset = {offset.number("x", 0), offset.number("y", 0)};
    // The sheet is cut before the single tiles are read, so a tile with an image of its own
    // replaces the cut one of the same id.
    if (const auto image = node.xml.child("image")) cutSheet(node, readImage(node.at(image)), tileset);
    for (const pugi::xml_node tile : node.xml.children("tile")) {
        const int id = node.at(tile).whole("id", 0, MAX_GID);
        if (const auto image = tile.child("image")) tileset.pictures[id] = readImage(node.at(image));
        Properties properties = node.at(tile).properties();
        if (!properties.values.empty()) tileset.tileProperties[id] = std::move(properties);
    }
    return tileset;
}

// `firstgid` stands in the map, so it is read before the switch to the tileset's own file. The new
// node carries that file's path, because the images named there are relative to it and not to the
// map.
Tileset readTileset(const Node& node) {
    const int firstGid = node.whole("firstgid", 1, MAX_GID);
    if (!node.has("source")) return readTilesetBody(node, firstGid);
    const std::string path = node.source();
    const XmlAsset file(path);
    return readTilesetBody({file, path, file.get_root()}, firstGid);
}

/// A layer without tiles that has the element's looks, within those of the group around it.
TileLayer readLooks(const Node& node, const TileLayer& group) {
    // Looks combine down the nesting: a hidden group hides all layers in it, opacities of 0.5 and
    // 0.5 make 0.25, and offsets add up.
    return {.name = node.text("name", ""),
            .visible = group.visible && node.number("visible", 1) != 0,
            .opacity = group.opacity * node.number("opacity", 1),
            .offset = group.offset + Point{node.number("offsetx", 0), node.number("offsety", 0)}};
}

// Needs the map's size and all its tilesets, since each id is looked up as it is read. Faults of
// the decoder and of that lookup are caught here and raised again through the node, with the
// layer's name in front.
void readTiles(const Node& node, const TiledMap& map, TileLayer& layer) {
    const pugi::xml_node data = node.xml.child("data");
    const std::size_t count = map.widthInTiles * map.heightInTiles;
    try {
        // Data without an encoding is passed on as "xml", which the decoder refuses.
        for (const std::uint32_t word : decodeLayerData(data.child_value(), data.attribute("encoding").as_string("xml"),
                                                        data.attribute("compression").as_string(), count)) {
            // The word 0xA0000005 splits into id 5 and flips 10, which is HORIZONTAL with TURN_60.
            const Tile tile{static_cast<int>(word & MAX_GID), static_cast<std::uint8_t>(word >> GID_BITS)};
            if (tile.gid != 0 && !map.getTilesetOf(tile.gid)) throw Error("no tileset has the tile {}", tile.gid);
            layer.tiles.push_back(tile);
        }
    } catch (const Error& fault) {
        node.fail(fmt::format("{}: {}", layer.name, fault.what()));
    }
}

// Brings both kinds of object to a top-left position: one that shows a tile, stored at y 100 with
// a height of 32, ends up at y 68.
MapObject readObject(const Node& node) {
    if (node.has("template")) node.fail("templates are not supported");
    MapObject object{.name = node.text("name", ""),
                     .type = node.text("type", node.text("class", "")),
                     .x = node.number("x", 0),
                     .y = node.number("y", 0),
                     .width = node.number("width", 0),
                     .height = node.number("height", 0),
                     .properties = node.properties()};
    // An object that shows a tile is stored by its bottom edge.
    if (node.has("gid")) object.y -= object.height;
    return object;
}

// Walks the elements in file order and calls itself for groups, so that layers at any depth land
// in one flat list. The map element is depth 0, which allows 32 groups inside each other; the
// limit bounds the recursion.
void readLayers(const Node& parent, const TileLayer& group, TiledMap& map, int depth = 0) {
    constexpr int MAX_DEPTH = 32;
    if (depth > MAX_DEPTH) parent.fail("the groups are nested too deeply");
    for (const pugi::xml_node child : parent.xml.children()) {
        const Node node = parent.at(child);
        if (node.get_tag() == "group") {
            readLayers(node, readLooks(node, group), map, depth + 1);
        } else if (node.get_tag() == "layer") {
            // The layer is stored first and filled in place. The reference holds because
            // `readTiles` adds nothing to `layers`.
            readTiles(node, map, map.layers.emplace_back(readLooks(node, group)));
        } else if (node.get_tag() == "objectgroup") {
            auto& objects = map.objectGroups.emplace_back(ObjectGroup{node.text("name", "")}).objects;
            for (const pugi::xml_node object : child.children("object")) objects.push_back(readObject(node.at(object)));
        }
    }
}

}  // namespace

// The order of reading matters: the sizes come first, then the tilesets that tile ids are checked
// against, then the layers, and last `render`, which needs them all.
std::shared_ptr<TiledMap> TiledMap::load(const std::string& assetPath) {
    const XmlAsset file(assetPath);
    const Node root(file, assetPath, file.get_root());
    if (root.get_tag() != "map") root.fail("this is no tile map");
    if (root.text("orientation") != "hexagonal") root.fail("the orientation must be hexagonal");
    if (root.number("infinite", 0) != 0) root.fail("infinite maps are not supported");

    auto map = std::make_shared<TiledMap>();
    map->widthInTiles = root.whole("width", 1, MAX_TILES_ACROSS);
    map->heightInTiles = root.whole("height", 1, MAX_TILES_ACROSS);
    map->tileWidth = root.whole("tilewidth", 1, MAX_TILE_SIZE);
    map->tileHeight = root.whole("tileheight", 1, MAX_TILE_SIZE);
    // The position of the chosen word is cast to the enum, so these lists must keep the order of
    // the enumerators: Y before X, and ODD before EVEN.
    map->staggerAxis = static_cast<StaggerAxis>(root.choice("staggeraxis", {"y", "x"}));
    map->staggerIndex = static_cast<StaggerIndex>(root.choice("staggerindex", {"odd", "even"}));
    map->properties = root.properties();
    for (const pugi::xml_node tileset : root.xml.children("tileset")) {
        map->tilesets.push_back(readTileset(root.at(tileset)));
    }
    // A default layer is visible and opaque, so it leaves the looks of the outermost layers as
    // they are.
    readLayers(root, {}, *map);
    map->render();
    return map;
}

}  // namespace platform
