/*
 * Lays out a picture, or a region of one, as a box around the object's origin and hands it to the
 * painter, whole or as nine slices. Measuring, pointer tests and painting all start from the same
 * box, so what is hit agrees with what is drawn. An unsliced picture can also offer its opaque
 * part to the cover list in the paint state.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <array>

#include "platform/display/OpaqueCover.h"
#include "platform/display/Painter.h"

namespace platform {
namespace {

/// The four cuts of a nine-slice along one side. Borders that have no room shrink together.
std::array<double, 4> cuts(double start, double length, double before, double after) {
    // With length 30 and borders 20 and 40 the factor is 0.5, so the cuts from 0 are 0, 10, 10 and
    // 30: the borders meet and the middle is empty.
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

Rectangle cell(const std::array<double, 4>& across, const std::array<double, 4>& down, int column, int row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

}  // namespace

Bitmap::Bitmap(BitmapDataPtr bitmapData) : _bitmapData(std::move(bitmapData)) {}

Bitmap::Bitmap(BitmapDataPtr bitmapData, const Rectangle& region, Point pivot)
    : _bitmapData(std::move(bitmapData)), _region(region), _pivot(pivot) {}

Rectangle Bitmap::get_region() const {
    return _region.value_or(_bitmapData ? _bitmapData->get_rect() : Rectangle{});
}

Rectangle Bitmap::get_box() const {
    const Rectangle region = get_region();
    // The pivot is not scaled with the size, so a stretched picture keeps its top left corner at
    // minus the pivot and grows right and down.
    const Point size = _size.value_or(Point{region.width, region.height});
    return {-_pivot.x, -_pivot.y, size.x, size.y};
}

std::optional<Rectangle> Bitmap::measure(const Matrix& transform) const {
    return _bitmapData ? std::optional(transform.transformBounds(get_box())) : std::nullopt;
}

bool Bitmap::covers(Point local) const {
    return _bitmapData && get_box().contains(local);
}

std::optional<Rectangle> Bitmap::opaqueBox() const {
    const auto opaque = _bitmapData->get_opaqueRect();
    const Rectangle region = get_region(), box = get_box(), shown = opaque ? opaque->intersection(region) : Rectangle{};
    if (shown.isEmpty()) return std::nullopt;
    // Maps from picture to box. A region at x 10, 100 wide and shown 200 wide, gives a factor of
    // 2, so an opaque part at x 30 starts 40 into the box. The empty test above also keeps a
    // region without width or height from becoming a divisor.
    const double across = box.width / region.width, down = box.height / region.height;
    return Rectangle{box.x + (shown.x - region.x) * across, box.y + (shown.y - region.y) * down, shown.width * across,
                     shown.height * down};
}

void Bitmap::paintContent(Painter& painter, const PaintState& state) const {
    const Rectangle region = get_region(), box = get_box();
    if (!_bitmapData || region.isEmpty() || box.isEmpty()) return;
    // Its error has been raised once. Raised on every frame, it would hide all that lies above the picture.
    if (_bitmapData->get_isUnreadable()) return;
    if (!_grid) {
        painter.drawImage(*_bitmapData, region, box, state);
        // Asked for after the draw, because the opaque part of a file with transparency is unknown
        // until its pixels have been read.
        if (const auto opaque = state.covers ? opaqueBox() : std::nullopt) state.covers->offer(*this, *opaque, state);
        return;
    }

    // The grid gives the middle; this is the border left over beyond it. A region 100 wide with a
    // grid at 20, 50 wide, leaves 30. Shown 200 wide, the source cuts are 0, 20, 70, 100 and the
    // box cuts 0, 20, 170, 200.
    const double right = std::max(0.0, region.width - _grid->get_right());
    const double bottom = std::max(0.0, region.height - _grid->get_bottom());
    const auto sourceAcross = cuts(region.x, region.width, _grid->x, right);
    const auto sourceDown = cuts(region.y, region.height, _grid->y, bottom);
    const auto across = cuts(box.x, box.width, _grid->x, right);
    const auto down = cuts(box.y, box.height, _grid->y, bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rectangle source = cell(sourceAcross, sourceDown, column, row);
            const Rectangle target = cell(across, down, column, row);
            if (!source.isEmpty() && !target.isEmpty()) painter.drawImage(*_bitmapData, source, target, state);
        }
    }
}

}  // namespace platform
