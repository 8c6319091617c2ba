#pragma once

#include "currentGame/map/IHexagonalGridSprite.h"
#include "platform/display/Sprite.h"

namespace currentGame {

/// Draws highlights as hexagons of a map's tile size. An upper grid draws each style as a thin outline only.
class HexagonalGridSprite : public platform::Sprite, public IHexagonalGridSprite {
public:
    explicit HexagonalGridSprite(double tileWidth = 0, double tileHeight = 0, int mapWidth = 0, int mapHeight = 0,
                                 bool isUpperGrid = false);

    void paintHexagon(const graph::Center& cell, StylePreset style, double scale = 1) override;
    void paintCenters(const Cells& cells, StylePreset style) override;
    void paintBorders(const Cells& cells, const graph::Center* origin, StylePreset border,
                      std::optional<StylePreset> highlight = {}, const CellTest& isHighlighted = {}) override;
    void clear() override;

    /// Paints around any point of the sprite's own coordinates.
    void paintSimpleHexagon(double x, double y, StylePreset style, double scale = 1);
    /// What is drawn between these two has the style's fill and outline.
    void startStyle(StylePreset style);
    void endStyle(StylePreset style);

    /// In tiles.
    int get_mapWidth() const { return _mapWidth; }
    int get_mapHeight() const { return _mapHeight; }

private:
    double _tileWidth, _tileHeight;
    int _mapWidth, _mapHeight;
    bool _isUpperGrid;
};

}  // namespace currentGame
