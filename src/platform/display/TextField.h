#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace platform {

class TextBlock;

/// UTF-8 text in a box whose corner is the origin. A new field is as large as its text, and lets the pointer through.
/// Text is never cut off: what does not fit a fixed box is shrunk, or else spills over. Needs no window.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string_view text = {}, const TextFormat& format = {});
    ~TextField() override;

    const std::string& get_text() const;
    void set_text(std::string_view text);
    const TextFormat& get_format() const;
    void set_format(const TextFormat& format);
    void set_textColor(std::uint32_t color);

    /// Each fixes that side of the box; the letters keep their size.
    void set_width(double width) override;
    void set_height(double height) override;
    /// Fixes the box; a side given as `std::nullopt` follows the text.
    void setSize(std::optional<double> width, std::optional<double> height);
    /// Breaks lines at a fixed width. Line feeds always break. Off at first.
    void set_wordWrap(bool wrap);
    /// Makes the letters smaller until the text fits the fixed sides. On at first.
    void set_shrinkToFit(bool shrink);

    double get_textWidth() const;
    double get_textHeight() const;
    int get_numLines() const;
    /// 1 unless the text was shrunk to fit.
    double get_fitScale() const;
    /// Whether the text spills over its box.
    bool get_overflows() const;

protected:
    std::optional<Rectangle> measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void paintContent(Painter& painter, const PaintState& state) const override;

private:
    std::unique_ptr<TextBlock> _block;
};

}  // namespace platform
