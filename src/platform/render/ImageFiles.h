#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Premultiplied 0xAARRGGBB pixels, row after row.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Decodes a PNG or JPEG file. Raises an `Error` that names the file.
DecodedImage readImage(const std::filesystem::path& file);
/// As `readImage`, but leaves the pixels out where the size can be had without them.
DecodedImage readImageSize(const std::filesystem::path& file);
std::string toPng(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace platform
