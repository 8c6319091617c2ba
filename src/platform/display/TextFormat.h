#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

/// The look of a text field's text.
struct TextFormat {
    /// A family name or font id of "fonts.xml"; empty for its default.
    std::string font;
    /// The nominal size, which the family's own factor turns into pixels.
    double size = 16;
    std::uint32_t color = 0xFFFFFF;
    TextAlign align = TextAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    /// Extra pixels between lines.
    double leading = 0;
    /// Pixels of outline around the letters. Unset, light text gets the family's outline and dark text none.
    std::optional<double> outlineWidth;
    std::optional<std::uint32_t> outlineColor;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
