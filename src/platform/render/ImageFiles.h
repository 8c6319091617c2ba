#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct ImageHeader {
    int width = 0, height = 0;
    bool isOpaque = false;

    bool operator==(const ImageHeader&) const = default;
};

/// Both read a PNG or JPEG file, on any thread, and raise an `Error` that names it.
ImageHeader readImageHeader(const std::filesystem::path& file);
/// Premultiplied 0xAARRGGBB pixels, row after row. The file must still have the `expected` header.
std::vector<std::uint32_t> readImage(const std::filesystem::path& file, const ImageHeader& expected);

std::string toPng(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace platform
