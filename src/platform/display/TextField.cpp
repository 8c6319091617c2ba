/*
 * Puts a `TextBlock` on the display list, passing settings to its request and reading measurements
 * from its layout. Several settings in a row cost no layout until a measurement or a painting
 * needs one. Bounds and hits go by the block's box, not by its ink.
 */
#include "platform/display/TextField.h"

#include "platform/display/Painter.h"
#include "platform/display/TextBlock.h"

namespace platform {

TextField::TextField(std::string_view text, const TextFormat& format) : _block(std::make_unique<TextBlock>()) {
    // With the mouse off, `findMouseTarget` passes over the text and can reach what lies beneath.
    set_mouseEnabled(false);
    set_text(text);
    set_format(format);
}

TextField::~TextField() = default;

const std::string& TextField::get_text() const {
    return _block->get_request().text;
}

void TextField::set_text(std::string_view text) {
    _block->set(&TextRequest::text, text);
}

const TextFormat& TextField::get_format() const {
    return _block->get_request().format;
}

void TextField::set_format(const TextFormat& format) {
    _block->set(&TextRequest::format, format);
}

void TextField::set_textColor(std::uint32_t color) {
    // Returns before the format is copied. A real change replaces the whole format, and so drops
    // the layout too.
    if (color == get_format().color) return;
    TextFormat format = get_format();
    format.color = color;
    set_format(format);
}

void TextField::set_width(double width) {
    _block->set(&TextRequest::width, width);
}

void TextField::set_height(double height) {
    _block->set(&TextRequest::height, height);
}

void TextField::setSize(std::optional<double> width, std::optional<double> height) {
    // An empty value hands that dimension back to the layout, so the box follows the text again.
    _block->set(&TextRequest::width, width);
    _block->set(&TextRequest::height, height);
}

void TextField::set_wordWrap(bool wrap) {
    _block->set(&TextRequest::wordWrap, wrap);
}

void TextField::set_shrinkToFit(bool shrink) {
    _block->set(&TextRequest::shrinkToFit, shrink);
}

double TextField::get_textWidth() const {
    // The laid-out text's width, which may differ from the one set for the box.
    return _block->get_layout().width;
}

double TextField::get_textHeight() const {
    return _block->get_layout().height;
}

int TextField::get_numLines() const {
    return static_cast<int>(_block->get_layout().lines.size());
}

double TextField::get_fitScale() const {
    return _block->get_layout().fitScale;
}

bool TextField::get_overflows() const {
    return _block->get_layout().overflows;
}

std::optional<Rectangle> TextField::measure(const Matrix& transform) const {
    // An empty text with a set size still has bounds here, although its ink has none.
    return transform.transformBounds(_block->get_box());
}

bool TextField::covers(Point local) const {
    return _block->get_box().contains(local);
}

void TextField::paintContent(Painter& painter, const PaintState& state) const {
    painter.drawArtwork(*_block, state);
}

}  // namespace platform
