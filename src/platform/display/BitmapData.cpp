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
    const int pixels = std::max(0, toInt(std::ceil(length * density - 1e-6)));
    if (pixels > LARGEST_SIDE) throw Error("a picture cannot be {} pixels long", pixels);
    return pixels;
}

using Pixels = std::vector<std::uint32_t>;

Pixels decode(const BitmapData& picture, bool isOpaque) {
    return readImage(picture.get_file(), {picture.get_pixelWidth(), picture.get_pixelHeight(), isOpaque});
}

}  // namespace

struct BitmapData::Decoding {
    std::future<Pixels> result;
};

BitmapData::BitmapData(double width, double height, std::uint32_t argb, double density)
    : _density(density),
      _pixelWidth(pixelsFor(width, density)),
      _pixelHeight(pixelsFor(height, density)),
      _pixels(static_cast<std::size_t>(_pixelWidth) * _pixelHeight, premultiplied(argb)) {}

BitmapData::BitmapData(std::filesystem::path file, double density) : _file(std::move(file)), _density(density) {
    const ImageHeader header = readImageHeader(_file);
    _pixelWidth = pixelsFor(header.width, 1);
    _pixelHeight = pixelsFor(header.height, 1);
    _fileIsOpaque = header.isOpaque;
}

BitmapData::~BitmapData() = default;

std::span<const std::uint32_t> BitmapData::get_pixels() const {
    if (_pixels.empty() && !_file.empty()) {
        _unreadable = true;
        _pixels = _decoding ? std::exchange(_decoding, nullptr)->result.get() : decode(*this, _fileIsOpaque);
        _unreadable = false;
    }
    return _pixels;
}

void BitmapData::decodeAhead() const {
    if (!_pixels.empty() || _file.empty() || _decoding) return;
    _decoding =
        std::make_unique<Decoding>(Decoding{std::async(std::launch::async, decode, std::cref(*this), _fileIsOpaque)});
}

bool BitmapData::get_isDecoding() const {
    return _decoding && _decoding->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::span<std::uint32_t> BitmapData::editPixels() {
    get_pixels();
    _revision.advance();
    return _pixels;
}

void BitmapData::releasePixels() const {
    if (!_file.empty() && _revision.get_number() == 0 && !_isFigureSheet) _pixels = Pixels();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    const Rectangle scroll = source.get_scrollRect().value_or(Rectangle{});
    SoftwarePainter painter(editPixels(), _pixelWidth, _pixelHeight);
    source.paint(painter, {Matrix{}.translate(-scroll.x, -scroll.y).then(matrix).scale(_density, _density)});
}

std::uint32_t BitmapData::getPixel32(double x, double y) const {
    if (!get_rect().contains({x, y})) return 0;
    const std::size_t column = std::min(toInt(x * _density), _pixelWidth - 1);
    const std::size_t row = std::min(toInt(y * _density), _pixelHeight - 1);
    return straight(get_pixels()[row * _pixelWidth + column]);
}

std::string BitmapData::encodePng() const {
    return toPng(get_pixels(), _pixelWidth, _pixelHeight);
}

void BitmapData::savePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!(out << encodePng()).flush()) throw Error("{}: the picture cannot be written", file.string());
}

}  // namespace platform
