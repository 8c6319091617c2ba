/*
 * Pairs a component with a child text field that does the drawing. Style changes become one text
 * format for the field, while changes of text or wrapping go to the field and invalidate the
 * layout. Layout measures the field's natural width and its height at a given width, and then
 * fixes its place and size.
 */
#include "platform/toolkit/controls/Text.h"

#include <cmath>

#include "platform/display/TextField.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

namespace {

constexpr double DEFAULT_SIZE = 16;
constexpr int DEFAULT_COLOR = 0xFFF1CC;

// An unset alignment equals neither constant and so ends up as the start.
template <class Value>
Value choose(std::optional<Align> align, Value start, Value center, Value end) {
    return align == Align::CENTER ? center : align == Align::END ? end : start;
}

}  // namespace

Text::Text(std::string_view text) : Component("Text"), _field(*addNew<TextField>(text)) {
    // The field received the text when it was created, so only the base still needs it.
    Component::set_text(text);
}

void Text::set_text(std::string_view text) {
    if (text == get_text()) return;
    _field.set_text(text);
    Component::set_text(text);
    invalidateLayout();
}

void Text::set_wrapLines(bool wrap) {
    if (std::exchange(_wrapLines, wrap) == wrap) return;
    _field.set_wordWrap(wrap);
    invalidateLayout();
}

void Text::setAttribute(std::string_view name, std::string_view value) {
    if (name == "wrapLines") return set_wrapLines(parseBoolean(value));
    Component::setAttribute(name, value);
}

const TextField& Text::get_textField() const {
    // Measuring leaves the field at a passing size, hence the settling before it is handed out.
    settle();
    return _field;
}

void Text::applyStyle() {
    const Style& style = get_style();
    TextFormat format;
    format.font = style.fontName.value_or("");
    format.size = style.fontSize.value_or(DEFAULT_SIZE);
    format.color = static_cast<std::uint32_t>(style.color.value_or(DEFAULT_COLOR));
    format.align = choose(style.horizontalAlign, TextAlign::LEFT, TextAlign::CENTER, TextAlign::RIGHT);
    format.verticalAlign =
        choose(style.verticalAlign, VerticalAlign::TOP, VerticalAlign::MIDDLE, VerticalAlign::BOTTOM);
    _field.set_format(format);
}

// Measuring resizes the field, which is why a measured text is always arranged again.
double Text::contentWidth() const {
    _field.setSize(std::nullopt, std::nullopt);
    // Rounding up keeps the room from being narrower than the text: 40.2 becomes 41.
    return std::ceil(_field.get_width());
}

double Text::contentHeight(double width) const {
    // The given width counts only when lines wrap; otherwise the field is measured without a
    // limit.
    _field.setSize(_wrapLines ? std::optional(width) : std::nullopt, std::nullopt);
    return std::ceil(_field.get_height());
}

void Text::arrange(const Rectangle& inner) {
    _field.set_position(inner.x, inner.y);
    _field.setSize(inner.width, inner.height);
}

}  // namespace platform::toolkit
