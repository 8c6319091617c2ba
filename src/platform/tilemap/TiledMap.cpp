/*
 * Flattens the visible tile layers into a list of pictures with finished matrices, which painting
 * and measuring then read. `render` rebuilds that list and its bounds from the public fields. It
 * walks the layers from first to last and painting keeps this order, so later layers cover earlier
 * ones. The lookups by name and id read the live fields instead.
 */
#include "platform/tilemap/TiledMap.h"

#include <algorithm>
#include <numbers>

#include "platform/display/Painter.h"

namespace platform {
namespace {

template <class List>
auto* findNamed(List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

Matrix flipped(std::uint8_t flips) {
    Matrix matrix{.a = flips & Tile::HORIZONTAL ? -1.0 : 1.0, .d = flips & Tile::VERTICAL ? -1.0 : 1.0};
    // The two turns add up in steps of 60 degrees, so both flags together turn by 180. The
    // mirroring is already in the matrix and comes before the turn.
    const int sixths = (flips & Tile::TURN_60 ? 1 : 0) + (flips & Tile::TURN_120 ? 2 : 0);
    return sixths == 0 ? matrix : matrix.rotate(sixths * std::numbers::pi / 3);
}

Rectangle aroundOrigin(Point size) {
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

}  // namespace

// The pointer leads into `layers` and goes stale when that vector grows.
TileLayer* TiledMap::getLayerByName(std::string_view name) {
    return findNamed(layers, name);
}

const Tileset* TiledMap::getTilesetByName(std::string_view name) const {
    return findNamed(tilesets, name);
}

const ObjectGroup* TiledMap::getObjectGroupByName(std::string_view name) const {
    return findNamed(objectGroups, name);
}

// Searches from the back, so `tilesets` has to be in ascending order of `firstGid`. With sets that
// begin at 1 and 101, id 100 falls to the first; if that set has no picture for it, the answer is
// null and no other set is tried.
const Tileset* TiledMap::getTilesetOf(int gid) const {
    // An id belongs to the last tileset that begins at or before it.
    const auto found = std::find_if(tilesets.rbegin(), tilesets.rend(),
                                    [gid](const Tileset& tileset) { return tileset.firstGid <= gid; });
    return found != tilesets.rend() && found->pictures.contains(gid - found->firstGid) ? &*found : nullptr;
}

Point TiledMap::getTileCenter(int column, int row) const {
    // With ODD, row 1 moves by half a tile and row 0 stays; EVEN reverses this.
    const auto shift = [this](int line) { return (line % 2 == 1) == (staggerIndex == StaggerIndex::ODD) ? 0.5 : 0; };
    if (staggerAxis == StaggerAxis::X) {
        // A tile width of 50 gives a column step of 150 / 4 = 37 in integers, so column 2 is
        // centred at 74 + 25 = 99.
        return {column * (tileWidth * 3 / 4) + tileWidth / 2.0, (row + shift(column) + 0.5) * tileHeight};
    }
    return {(column + shift(row) + 0.5) * tileWidth, row * (tileHeight * 3 / 4) + tileHeight / 2.0};
}

void TiledMap::render() {
    _shown.clear();
    _bounds = {};
    for (const TileLayer& layer : layers) {
        if (!layer.visible) continue;
        for (int row = 0; row < heightInTiles; ++row) {
            for (int column = 0; column < widthInTiles; ++column) show(layer, column, row);
        }
    }
}

void TiledMap::show(const TileLayer& layer, int column, int row) {
    const Tile& tile = layer.tiles[row * widthInTiles + column];
    const Tileset* tileset = tile.gid == 0 ? nullptr : getTilesetOf(tile.gid);
    if (!tileset) return;
    const TilePicture& picture = tileset->pictures.at(tile.gid - tileset->firstGid);
    // A picture of another size than its place shares the bottom-left corner with it.
    const Point overhang{(picture.size.x - tileWidth) / 2, (tileHeight - picture.size.y) / 2};
    // In places 60 high, a picture 100 high is centred 20 above the middle of its place, so that
    // their bottom edges meet.
    const Point middle = getTileCenter(column, row) + overhang + tileset->offset + layer.offset;
    _shown.push_back({picture, flipped(tile.flips).translate(middle.x, middle.y), layer.opacity});
    _bounds = _bounds.united(_shown.back().placement.transformBounds(aroundOrigin(picture.size)));
}

std::optional<Rectangle> TiledMap::measure(const Matrix& transform) const {
    return _shown.empty() ? std::nullopt : std::optional(transform.transformBounds(_bounds));
}

bool TiledMap::covers(Point local) const {
    return _bounds.contains(local);
}

void TiledMap::paintContent(Painter& painter, const PaintState& state) const {
    // One copy serves all tiles, so matrix and alpha are set from `state` each time; multiplying
    // into the copy would pile up the opacities.
    PaintState tileState = state;
    for (const auto& [picture, placement, opacity] : _shown) {
        tileState.matrix = placement.then(state.matrix);
        tileState.color.alphaMultiplier = state.color.alphaMultiplier * opacity;
        painter.drawImage(*picture.image, picture.region, aroundOrigin(picture.size), tileState);
    }
}

}  // namespace platform
