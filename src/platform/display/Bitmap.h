#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows a picture, or a region of one, smoothed. It takes the pointer over its whole rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr);
    /// A region of an atlas; `pivot`, measured from the region's corner, lies at the object's origin.
    Bitmap(BitmapDataPtr bitmapData, const Rectangle& region, Point pivot = {});

    const BitmapDataPtr& get_bitmapData() const { return _bitmapData; }
    void set_bitmapData(BitmapDataPtr bitmapData) { _bitmapData = std::move(bitmapData); }
    /// The part of the picture that shows: all of it unless a region is set.
    Rectangle get_region() const;
    void set_region(const std::optional<Rectangle>& region) { _region = region; }
    Point get_pivot() const { return _pivot; }
    void set_pivot(Point pivot) { _pivot = pivot; }

    /// Stretches the picture to this size without touching the object's scale.
    void setSize(double width, double height) { _size = Point{width, height}; }
    /// Makes `setSize` stretch only this middle part, measured from the region's corner, and keep the corners.
    void set_scale9Grid(const std::optional<Rectangle>& grid) { _grid = grid; }

protected:
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void paintContent(Painter& painter, const PaintState& state) const override;

private:
    Rectangle get_box() const;
    /// The part of the box that shows opaque, when the picture is not sliced.
    std::optional<Rectangle> opaqueBox() const;

    BitmapDataPtr _bitmapData;
    std::optional<Rectangle> _region, _grid;
    std::optional<Point> _size;
    Point _pivot;
};

}  // namespace platform
