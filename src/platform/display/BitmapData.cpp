/*
 * Holds a picture's pixels, either filled at once or decoded from a file when first asked for,
 * perhaps on another thread started ahead. The constructor for files reads the header alone, so
 * size and format are known before any pixel is. Reading, editing, drawing and encoding all go
 * through get_pixels, which takes the thread's result or decodes on the spot. The revision ties
 * the rest together: while it is 0 the pixels match the file, so they may be dropped and the
 * opaque part holds.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/Pixel.h"
#include "platform/render/SoftwarePainter.h"

namespace platform {
namespace {

constexpr int LARGEST_SIDE = 16384;

int pixelsFor(double length, double density) {
    // The small slack absorbs rounding errors: a product of 7.0000000001 gives 7 pixels, while 7.2
    // still gives 8. A negative length gives 0.
    const int pixels = std::max(0, toInt(std::ceil(length * density - 1e-6)));
    if (pixels > LARGEST_SIDE) throw Error("a picture cannot be {} pixels long", pixels);
    return pixels;
}

using Pixels = std::vector<std::uint32_t>;

/// Smaller pictures get mipmaps, and are never what covers a screen.
constexpr std::size_t MOST_PIXELS_WITHOUT_OPAQUE_PART = 256 * 256;

/// The tallest band of rows that are opaque all across. Its edges within the picture lose a row, which the filter mixes
/// with the one beside it. Looking no further than the first transparent pixel of a row keeps it quick.
std::optional<Rectangle> opaqueBand(std::span<const std::uint32_t> pixels, int width, int height, double density) {
    const auto isOpaque = [&](int row) {
        const auto line = pixels.subspan(static_cast<std::size_t>(row) * width, width);
        return std::ranges::all_of(line, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    };
    int top = 0, bottom = 0, runTop = 0;
    // Runs one step past the last row, so that a run reaching the bottom edge is closed like the
    // others. If rows 3 to 7 of 10 are opaque, row 8 closes the run as top 3, bottom 8, and the
    // trimming below leaves 4 to 7, with bottom exclusive.
    for (int row = 0; row <= height; ++row) {
        if (row < height && isOpaque(row)) continue;
        // Of runs equally tall, the first stays.
        if (row - runTop > bottom - top) {
            top = runTop;
            bottom = row;
        }
        runTop = row + 1;
    }
    if (top > 0) ++top;
    if (bottom < height) --bottom;
    if (top >= bottom) return std::nullopt;
    return Rectangle{0, top / density, width / density, (bottom - top) / density};
}

/// The opaque block around the middle: the run of opaque pixels across the middle row that holds the middle, and the
/// rows above and below opaque all along that run. Its edges within the picture lose a row or column, as the band's do.
/// It finds the inside of a window whose rim is transparent, where no row is opaque all across.
std::optional<Rectangle> opaqueMiddle(std::span<const std::uint32_t> pixels, int width, int height, double density) {
    const auto isOpaque = [&](int column, int row) {
        return pixels[static_cast<std::size_t>(row) * width + column] >> 24 == 0xFF;
    };
    const int middleRow = height / 2, middleColumn = width / 2;
    // The size tests must come first, as an empty picture has no middle pixel to look at.
    if (width == 0 || height == 0 || !isOpaque(middleColumn, middleRow)) return std::nullopt;
    int left = middleColumn, right = middleColumn + 1;
    while (left > 0 && isOpaque(left - 1, middleRow)) --left;
    while (right < width && isOpaque(right, middleRow)) ++right;
    // Tests just the columns of the middle run, so the block stays a rectangle. It grows up and
    // down until a row has a transparent pixel within that run.
    const auto isOpaqueRow = [&](int row) {
        for (int column = left; column < right; ++column) {
            if (!isOpaque(column, row)) return false;
        }
        return true;
    };
    int top = middleRow, bottom = middleRow + 1;
    while (top > 0 && isOpaqueRow(top - 1)) --top;
    while (bottom < height && isOpaqueRow(bottom)) ++bottom;
    if (left > 0) ++left;
    if (right < width) --right;
    if (top > 0) ++top;
    if (bottom < height) --bottom;
    if (left >= right || top >= bottom) return std::nullopt;
    return Rectangle{left / density, top / density, (right - left) / density, (bottom - top) / density};
}

/// The larger of the band and the middle block.
std::optional<Rectangle> opaquePart(std::span<const std::uint32_t> pixels, int width, int height, double density) {
    const auto band = opaqueBand(pixels, width, height, density);
    const auto middle = opaqueMiddle(pixels, width, height, density);
    const auto area = [](const std::optional<Rectangle>& part) { return part ? part->width * part->height : 0.0; };
    // A missing part counts as 0, and a tie goes to the band, so the result is none when both are
    // missing.
    return area(middle) > area(band) ? middle : band;
}

struct Decoded {
    Pixels pixels;
    std::optional<Rectangle> opaquePart;
};

// May run on another thread, so it only reads the picture's size, file and density and hands
// everything back in its result. Storing that is left to get_pixels.
Decoded decode(const BitmapData& picture, bool isOpaque) {
    const int width = picture.get_pixelWidth(), height = picture.get_pixelHeight();
    Decoded decoded{readImage(picture.get_file(), {width, height, isOpaque}), std::nullopt};
    if (!isOpaque && decoded.pixels.size() > MOST_PIXELS_WITHOUT_OPAQUE_PART) {
        decoded.opaquePart = opaquePart(decoded.pixels, width, height, picture.get_density());
    }
    return decoded;
}

}  // namespace

struct BitmapData::Decoding {
    std::future<Decoded> result;
};

// Members are initialised in the order of their declaration, so the density must stay declared
// before the two sizes, and those before the pixels.
BitmapData::BitmapData(double width, double height, std::uint32_t argb, double density)
    : _density(density),
      _pixelWidth(pixelsFor(width, density)),
      _pixelHeight(pixelsFor(height, density)),
      _pixels(static_cast<std::size_t>(_pixelWidth) * _pixelHeight, premultiplied(argb)) {}

BitmapData::BitmapData(std::filesystem::path file, double density) : _file(std::move(file)), _density(density) {
    const ImageHeader header = readImageHeader(_file);
    // The header counts in pixels already, hence the density of 1; the limit on the side still
    // applies. A file 400 pixels wide at density 2 has a logical width of 200.
    _pixelWidth = pixelsFor(header.width, 1);
    _pixelHeight = pixelsFor(header.height, 1);
    _fileIsOpaque = header.isOpaque;
    if (_fileIsOpaque) _opaqueRect = get_rect();
}

// Defined where Decoding is complete, as its unique_ptr needs. A future from std::async waits for
// its thread when destroyed, and _decoding is declared after the file, density and sizes, so it
// goes first and the thread never reads destroyed members.
BitmapData::~BitmapData() = default;

std::span<const std::uint32_t> BitmapData::get_pixels() const {
    if (_pixels.empty() && !_file.empty()) {
        // Set before the attempt and cleared after it, so an exception leaves it true.
        _unreadable = true;
        // The exchange empties _decoding before the result is taken. If the thread failed, its
        // exception is rethrown here, and the next call decodes afresh instead of asking a spent
        // future.
        Decoded decoded = _decoding ? std::exchange(_decoding, nullptr)->result.get() : decode(*this, _fileIsOpaque);
        _pixels = std::move(decoded.pixels);
        if (!_fileIsOpaque) _opaqueRect = decoded.opaquePart;
        _unreadable = false;
    }
    return _pixels;
}

std::optional<Rectangle> BitmapData::get_opaqueRect() const {
    // releasePixels keeps _opaqueRect, so the answer outlasts the pixels it was found in.
    if (_revision.get_number() != 0 || _isFigureSheet) return std::nullopt;
    return _opaqueRect;
}

void BitmapData::decodeAhead() const {
    if (!_pixels.empty() || _file.empty() || _decoding) return;
    _decoding =
        std::make_unique<Decoding>(Decoding{std::async(std::launch::async, decode, std::cref(*this), _fileIsOpaque)});
}

bool BitmapData::get_isDecoding() const {
    // A wait of zero seconds merely polls.
    return _decoding && _decoding->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::span<std::uint32_t> BitmapData::editPixels() {
    // The pixels must be loaded before the revision moves on. If loading throws, the picture still
    // counts as unedited.
    get_pixels();
    _revision.advance();
    return _pixels;
}

void BitmapData::releasePixels() const {
    // Assigning a new vector gives the memory back, where clear() would keep its capacity. Edited
    // pixels stay, since the file could not restore them.
    if (!_file.empty() && _revision.get_number() == 0 && !_isFigureSheet) _pixels = Pixels();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    const Rectangle scroll = source.get_scrollRect().value_or(Rectangle{});
    SoftwarePainter painter(editPixels(), _pixelWidth, _pixelHeight);
    // Paint does not apply the source's own matrix, so the scroll shift is made here, then the
    // caller's matrix, then the step to pixels. With a scroll corner at (30, 0), no matrix and
    // density 2, the point (40, 5) goes to (10, 5) and lands on pixel (20, 10).
    source.paint(painter, {Matrix{}.translate(-scroll.x, -scroll.y).then(matrix).scale(_density, _density)});
}

std::uint32_t BitmapData::getPixel32(double x, double y) const {
    if (!get_rect().contains({x, y})) return 0;
    // The caps keep the index within the last column and row.
    const std::size_t column = std::min(toInt(x * _density), _pixelWidth - 1);
    const std::size_t row = std::min(toInt(y * _density), _pixelHeight - 1);
    return straight(get_pixels()[row * _pixelWidth + column]);
}

std::string BitmapData::encodePng() const {
    return toPng(get_pixels(), _pixelWidth, _pixelHeight);
}

void BitmapData::savePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushing pushes buffered bytes out before the test, so a late write error is noticed, as is
    // a file that did not open.
    if (!(out << encodePng()).flush()) throw Error("{}: the picture cannot be written", file.string());
}

}  // namespace platform
