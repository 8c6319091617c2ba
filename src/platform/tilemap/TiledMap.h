#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tilemap/MapObject.h"
#include "platform/tilemap/TileLayer.h"
#include "platform/tilemap/Tileset.h"

namespace platform {

/// A map of staggered hexagonal tiles, and the display object that draws its tile layers. Along the stagger axis the
/// tiles follow each other at three quarters of their size, cut to a whole number.
class TiledMap : public DisplayObject {
public:
    enum class StaggerAxis { Y, X };
    /// Which rows, or columns, are shifted by half a tile.
    enum class StaggerIndex { ODD, EVEN };

    /// Reads a TMX asset with its tilesets. Any fault is an `Error` that names the file and the line.
    static std::shared_ptr<TiledMap> load(const std::string& assetPath);

    // Each of these gives null for an unknown name.
    TileLayer* getLayerByName(std::string_view name);
    const Tileset* getTilesetByName(std::string_view name) const;
    const ObjectGroup* getObjectGroupByName(std::string_view name) const;
    /// The tileset that has a picture for the id, or null.
    const Tileset* getTilesetOf(int gid) const;

    /// The middle of a tile's place, in map pixels.
    Point getTileCenter(int column, int row) const;
    /// Shows the layers as they are now; a changed tile id does not show before.
    void render();

    int widthInTiles = 0;
    int heightInTiles = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    StaggerAxis staggerAxis = StaggerAxis::Y;
    StaggerIndex staggerIndex = StaggerIndex::ODD;
    Properties properties;
    std::vector<Tileset> tilesets;
    /// From the bottom to the top.
    std::vector<TileLayer> layers;
    std::vector<ObjectGroup> objectGroups;

protected:
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void paintContent(Painter& painter, const PaintState& state) const override;

private:
    /// A picture, centred on the origin of `placement`.
    struct ShownTile {
        TilePicture picture;
        Matrix placement;
        double opacity;
    };

    void show(const TileLayer& layer, int column, int row);

    std::vector<ShownTile> _shown;
    Rectangle _bounds;
};

}  // namespace platform
