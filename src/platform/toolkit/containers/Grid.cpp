/*
 * Deals the visible children out to cells, row by row, and sizes columns before rows, because a
 * child's height depends on the width of its column. Measuring and placing both use columnWidths()
 * and rowHeights(), which number the cells in the same order; a change to that order must be made
 * in all three loops.
 */
#include "platform/toolkit/containers/Grid.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

namespace {

double span(const std::vector<double>& lengths, std::optional<double> spacing) {
    // Without this, size() - 1 would wrap round to a huge number for an empty list. Lengths of 50
    // and 30 with a spacing of 10 span 90.
    if (lengths.empty()) return 0;
    return std::reduce(lengths.begin(), lengths.end()) + spacing.value_or(0) * static_cast<double>(lengths.size() - 1);
}

}  // namespace

void Grid::set_columns(int columns) {
    // Zero would make the cell arithmetic divide by zero, and a negative count would become huge
    // in the cast.
    if (columns < 1) throw Error("a grid needs at least one column");
    _columns = static_cast<std::size_t>(columns);
    invalidateLayout();
}

void Grid::setAttribute(std::string_view name, std::string_view value) {
    if (name == "columns") return set_columns(toInt(parseNumber(value)));
    Component::setAttribute(name, value);
}

std::vector<double> Grid::columnWidths() const {
    std::vector<std::pair<bool, double>> widest;  // Whether fixed comes first, so that a fixed width always wins.
    std::size_t cell = 0;
    for (const Component* child : visibleComponents()) {
        const std::size_t column = cell++ % _columns;
        // Columns come into being during the first row only, so a grid with fewer children than
        // columns has no empty columns.
        if (column == widest.size()) widest.emplace_back();
        // Pairs compare their first part first: a fixed 40 beats an unfixed 90, and between two
        // fixed widths the greater wins.
        widest[column] = std::max(widest[column], {isFixed(child->get_style().width), child->naturalWidth()});
    }
    std::vector<double> widths;
    for (const auto& column : widest) widths.push_back(column.second);
    return widths;
}

std::vector<double> Grid::rowHeights(const std::vector<double>& widths) const {
    std::vector<double> heights;
    std::size_t cell = 0;
    for (const Component* child : visibleComponents()) {
        const std::size_t column = cell++ % _columns;
        if (column == 0) heights.push_back(0);
        heights.back() = std::max(heights.back(), child->naturalHeight(child->widthIn(widths[column])));
    }
    return heights;
}

double Grid::contentWidth() const {
    return span(columnWidths(), get_style().spacingX);
}

// The width on offer is ignored, since the columns keep their own widths even when that is
// narrower or wider.
double Grid::contentHeight(double) const {
    return span(rowHeights(columnWidths()), get_style().spacingY);
}

void Grid::arrange(const Rectangle& inner) {
    const auto widths = columnWidths();
    const auto heights = rowHeights(widths);
    Point corner = inner.get_topLeft();
    std::size_t cell = 0;
    for (Component* child : visibleComponents()) {
        // With three columns, cell 4 lies in column 1 of row 1, both counted from 0.
        const double width = widths[cell % _columns], height = heights[cell / _columns];
        child->placeIn({corner.x, corner.y, width, height});
        corner.x += width + get_style().spacingX.value_or(0);
        // After the last cell of a row the corner returns to the left edge and moves down by that
        // row's height and the spacing.
        if (++cell % _columns == 0) corner = {inner.x, corner.y + height + get_style().spacingY.value_or(0)};
    }
}

}  // namespace platform::toolkit
