#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "currentGame/map/StylePreset.h"

namespace graph {
struct Center;
}

namespace currentGame {

/// Paints highlights over cells. They add up until `clear`.
class IHexagonalGridSprite {
public:
    using Cells = std::vector<graph::Center*>;
    using CellTest = std::function<bool(const graph::Center&)>;

    virtual ~IHexagonalGridSprite() = default;

    virtual void paintHexagon(const graph::Center& cell, StylePreset style, double scale = 1) = 0;
    virtual void paintCenters(const Cells& cells, StylePreset style) = 0;
    /// An inner ring on each cell, over a full hexagon in the `highlight` style on those that pass the test.
    virtual void paintBorders(const Cells& cells, const graph::Center* origin, StylePreset border,
                              std::optional<StylePreset> highlight = {}, const CellTest& isHighlighted = {}) = 0;
    virtual void clear() = 0;
};

}  // namespace currentGame
