#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// 0xAARRGGBB with the colour multiplied by the alpha, as every picture is kept and blended.
constexpr std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [=](int shift) { return ((argb >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Undoes `premultiplied`.
constexpr std::uint32_t straight(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return 0;
    const auto channel = [=](int shift) {
        return std::min<std::uint32_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace platform
