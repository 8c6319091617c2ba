#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/Revision.h"

namespace platform {

class DisplayObject;

/// A raster picture. Its size and all coordinates are logical; it holds `density` pixels to each logical one.
/// Needs no window.
class BitmapData {
public:
    /// Pixels to a logical pixel in every cooked picture.
    static constexpr double ART_DENSITY = 2;

    /// A picture filled with `argb` (0xAARRGGBB), by default transparent.
    BitmapData(double width, double height, std::uint32_t argb = 0, double density = ART_DENSITY);
    /// A PNG or JPEG file. Its size is read now and its pixels on first use; either may raise an `Error`.
    explicit BitmapData(std::filesystem::path file, double density = ART_DENSITY);
    ~BitmapData();

    double get_width() const { return _pixelWidth / _density; }
    double get_height() const { return _pixelHeight / _density; }
    Rectangle get_rect() const { return {0, 0, get_width(), get_height()}; }
    double get_density() const { return _density; }
    /// Empty unless the picture came from a file.
    const std::filesystem::path& get_file() const { return _file; }

    /// Whether the last attempt to read the file's pixels failed.
    bool get_isUnreadable() const { return _unreadable; }

    /// Draws `source` over the picture. `matrix` takes the place of the source's own position, scale and colour.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    /// 0xAARRGGBB, not premultiplied, at a logical point; 0 outside the picture.
    std::uint32_t getPixel32(double x, double y) const;
    std::string encodePng() const;
    void savePng(const std::filesystem::path& file) const;

    int get_pixelWidth() const { return _pixelWidth; }
    int get_pixelHeight() const { return _pixelHeight; }
    /// Premultiplied 0xAARRGGBB, row after row.
    std::span<const std::uint32_t> get_pixels() const;
    std::span<std::uint32_t> editPixels();
    /// Whether it is an unedited file in a format without transparency.
    bool get_isOpaque() const { return _fileIsOpaque && _revision.get_number() == 0; }
    /// The part that shows opaque however it is smoothed: all of an opaque file; of a large one with transparent
    /// parts, the larger of the tallest band of rows opaque all across and the opaque block around its middle, less
    /// the rows and columns of either that border on others. Nothing before the
    /// pixels of such a file have been read, and nothing of an edited picture or a figure sheet, whose mipmaps mix
    /// pixels further.
    std::optional<Rectangle> get_opaqueRect() const;

    /// Starts to decode the file on another thread, unless the pixels are there or on their way.
    void decodeAhead() const;
    /// Whether `get_pixels` would have to wait for that thread.
    bool get_isDecoding() const;
    /// Frees the pixels of an unedited file; they are decoded again when needed.
    void releasePixels() const;
    /// For a large picture whose parts are shown much smaller than they are, and are drawn into other pictures:
    /// its texture gets mipmaps, and its pixels are never released.
    void markAsFigureSheet() { _isFigureSheet = true; }
    bool get_isFigureSheet() const { return _isFigureSheet; }
    /// What the pixels take in memory now.
    std::size_t get_heldBytes() const { return _pixels.size() * sizeof(std::uint32_t); }
    const Revision& get_revision() const { return _revision; }

private:
    struct Decoding;

    std::filesystem::path _file;
    double _density;
    int _pixelWidth = 0, _pixelHeight = 0;
    mutable std::vector<std::uint32_t> _pixels;
    mutable std::optional<Rectangle> _opaqueRect;
    mutable bool _unreadable = false;
    mutable std::unique_ptr<Decoding> _decoding;
    bool _fileIsOpaque = false, _isFigureSheet = false;
    Revision _revision;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
