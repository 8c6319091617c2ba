#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// Recolours a display object: each channel (0 to 255) becomes `channel * multiplier + offset`.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    /// Multiplies by `rgb`, so white art takes that colour.
    static ColorTransform tint(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }

    /// Becomes the transform that applies `inner` first and then the former self.
    void concat(const ColorTransform& inner) {
        redOffset += redMultiplier * inner.redOffset;
        greenOffset += greenMultiplier * inner.greenOffset;
        blueOffset += blueMultiplier * inner.blueOffset;
        alphaOffset += alphaMultiplier * inner.alphaOffset;
        redMultiplier *= inner.redMultiplier;
        greenMultiplier *= inner.greenMultiplier;
        blueMultiplier *= inner.blueMultiplier;
        alphaMultiplier *= inner.alphaMultiplier;
    }

    /// What becomes of a fully opaque pixel, from 0 to 1.
    double get_opacity() const { return std::clamp(alphaMultiplier + alphaOffset / 255, 0.0, 1.0); }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
