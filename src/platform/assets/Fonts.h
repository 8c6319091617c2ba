#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Typeface;

/// How the texts of one family name are set.
struct Font {
    std::string id, fontName;
    std::shared_ptr<const Typeface> typeface;
    /// Pixels to a unit of nominal size, and the least size in pixels.
    double sizeFactor = 1, minimumSize = 0;
    /// The horizontal scale of the letters.
    double squeeze = 1;
    /// The distance between lines and the outline's width, both as parts of the size in pixels.
    double lineHeight = 1.2, outline = 0;
    std::uint32_t outlineColor = 0;
};

/// The fonts that the asset "fonts.xml" declares.
class Fonts {
public:
    static Fonts& get_instance();
    Fonts();

    /// The font of an id or a family name; the first one for an empty name. An unknown name is an `Error`.
    static std::shared_ptr<const Font> getFont(std::string_view name);

private:
    std::vector<std::shared_ptr<const Font>> _fonts;
};

}  // namespace platform
