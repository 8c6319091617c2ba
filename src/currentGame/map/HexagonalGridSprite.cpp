/*
 * Draws pointed-top hexagons into the sprite's own graphics, with fill and outline looked up by
 * style. Painting a list of cells comes down to one simple hexagon per call, whose path is
 * bracketed by the start and the end of its style. No record of painted cells is kept, so a single
 * highlight cannot be taken back; the whole drawing is cleared and painted anew.
 */
#include "currentGame/map/HexagonalGridSprite.h"

#include <cstdint>

#include "graph/Center.h"
#include "platform/display/Graphics.h"

namespace currentGame {
namespace {

struct Look {
    std::uint32_t fillColor;
    double fillAlpha;
    double lineThickness;
    std::uint32_t lineColor;
    double lineAlpha;
};

// A line alpha of 0 hides the outline and a fill alpha of 0 the inside. STYLE_NONE breaks out to
// the last return, so it still paints a faint white fill.
Look lookOf(StylePreset style) {
    using enum StylePreset;
    switch (style) {
        case STYLE_NONE: break;
        case STYLE_RED_BORDER: return {0xFFFFFF, 0, 3, 0xFF2200, 0.7};
        case STYLE_RED_BORDER_2: return {0xFFFFFF, 0, 6, 0xFF2200, 0.4};
        case STYLE_BLUE_BORDER: return {0x0022FF, 0.1, 6, 0x0022FF, 0.9};
        case STYLE_MOVEMENT_RANGE: return {0xFFFFFF, 0.3, 1, 0xFF0000, 0};
        case STYLE_ATTACK: return {0xFF0000, 0, 3, 0xFF0000, 1};
        case STYLE_ATTACK_RANGE: return {0xFF7777, 0.4, 1, 0xFF0000, 0.5};
        case STYLE_SELECTED_UNIT: return {0x000000, 0, 5, 0x22FF55, 0.7};
        case STYLE_DEFENSE_BONUS: return {0xFF0000, 0.3, 2, 0xFF0000, 0.5};
        case STYLE_ATTACK_BONUS: return {0x00FF00, 0.3, 2, 0x00FF00, 0.5};
        case STYLE_NO_BONUS:
        case STYLE_OVER_TILE: return {0xFFFFFF, 0.3, 2, 0xFFFFFF, 0.3};
        case STYLE_RED_BORDERLESS: return {0xFF2200, 0.3, 0, 0xFF0000, 0};
    }
    return {0xFFFFFF, 0.1, 1, 0xFF0000, 0};
}

}  // namespace

HexagonalGridSprite::HexagonalGridSprite(double tileWidth, double tileHeight, int mapWidth, int mapHeight,
                                         bool isUpperGrid)
    : _tileWidth(tileWidth),
      _tileHeight(tileHeight),
      _mapWidth(mapWidth),
      _mapHeight(mapHeight),
      _isUpperGrid(isUpperGrid) {}

void HexagonalGridSprite::paintHexagon(const graph::Center& cell, StylePreset style, double scale) {
    paintSimpleHexagon(cell.point.x, cell.point.y, style, scale);
}

void HexagonalGridSprite::paintCenters(const Cells& cells, StylePreset style) {
    for (const graph::Center* cell : cells) paintHexagon(*cell, style);
}

void HexagonalGridSprite::paintBorders(const Cells& cells, const graph::Center*, StylePreset border,
                                       std::optional<StylePreset> highlight, const CellTest& isHighlighted) {
    constexpr double RING_SCALE = 0.8;
    for (const graph::Center* cell : cells) {
        // Painted before the ring, which would otherwise lie under the highlight's fill. The test
        // itself is checked first because calling an empty std::function throws.
        if (highlight && isHighlighted && isHighlighted(*cell)) paintHexagon(*cell, *highlight);
        paintHexagon(*cell, border, RING_SCALE);
    }
}

void HexagonalGridSprite::clear() {
    get_graphics().clear();
}

void HexagonalGridSprite::paintSimpleHexagon(double x, double y, StylePreset style, double scale) {
    const double width = _tileWidth * scale, height = _tileHeight * scale;
    platform::Graphics& graphics = get_graphics();
    startStyle(style);
    // Clockwise from the top corner. A tile of 100 by 80 around (0, 0) gives (0, -40), (50, -20),
    // (50, 20), (0, 40), (-50, 20) and (-50, -20).
    graphics.moveTo(x, y - height / 2);
    graphics.lineTo(x + width / 2, y - height / 4);
    graphics.lineTo(x + width / 2, y + height / 4);
    graphics.lineTo(x, y + height / 2);
    graphics.lineTo(x - width / 2, y + height / 4);
    graphics.lineTo(x - width / 2, y - height / 4);
    endStyle(style);
}

void HexagonalGridSprite::startStyle(StylePreset style) {
    Look look = lookOf(style);
    // Only the two colours survive on an upper grid. STYLE_RED_BORDERLESS, with thickness 0 in the
    // table, therefore gets a thin outline here too.
    if (_isUpperGrid) look = {look.fillColor, 0, 1, look.lineColor, 0.7};
    get_graphics().lineStyle(look.lineThickness, look.lineColor, look.lineAlpha);
    get_graphics().beginFill(look.fillColor, look.fillAlpha);
}

void HexagonalGridSprite::endStyle(StylePreset) {
    get_graphics().endFill();
    get_graphics().lineStyle();
}

}  // namespace currentGame
