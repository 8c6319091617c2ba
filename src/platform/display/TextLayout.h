#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Fonts.h"
#include "platform/assets/Typeface.h"
#include "platform/display/TextFormat.h"

namespace platform {

/// A text and the room that it has; a side without a length follows the text.
struct TextRequest {
    std::string text;
    TextFormat format;
    std::optional<double> width, height;
    bool wordWrap = false, shrinkToFit = true;
};

/// A text broken into lines at a size that fits. It is the same at every output scale.
struct TextLayout {
    /// Pixels kept free on the left and the right, for the outline.
    static constexpr double GUTTER = 1;

    /// A run of `glyphs`, and its width in ems.
    struct Line {
        std::size_t begin, end;
        double width;
    };

    explicit TextLayout(const TextRequest& request);

    std::shared_ptr<const Font> font;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// Pixels to an em, down and across.
    double size = 0, emWidth = 0;
    double lineStep = 0, width = 0, height = 0, fitScale = 1;
    bool overflows = false;

private:
    void arrange(const TextRequest& request, const std::vector<Line>& paragraphs, bool splitWords);
    void wrap(const Line& paragraph, double room, bool splitWords);
    double widestWord(const std::vector<Line>& paragraphs) const;
};

}  // namespace platform
