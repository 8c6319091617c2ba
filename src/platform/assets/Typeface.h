#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

struct hb_font_t;
struct hb_draw_funcs_t;

namespace platform {

class Canvas;

/// One shaped letter. Lengths are ems, with y pointing down.
struct Glyph {
    std::uint32_t id = 0;
    double advance = 0;
    Point offset;
    bool isSpace = false;
};

/// A font file. It measures and outlines without hinting, so a text takes the same room at every scale.
class Typeface {
public:
    explicit Typeface(std::string_view assetId);

    /// Appends the glyphs of one line of UTF-8 and returns their width in ems.
    double shape(std::string_view line, std::vector<Glyph>& glyphs) const;
    /// Adds the glyph's outline to the canvas's path; `placement` leads from ems to the canvas's coordinates.
    void trace(const Glyph& glyph, const Matrix& placement, Canvas& canvas) const;

    double get_xHeight() const { return _xHeight; }
    double get_capHeight() const { return _capHeight; }

private:
    std::shared_ptr<hb_font_t> _font;
    std::shared_ptr<hb_draw_funcs_t> _pen;
    double _unit, _xHeight, _capHeight;
};

}  // namespace platform
