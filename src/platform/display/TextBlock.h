#pragma once

#include <optional>

#include "platform/display/Artwork.h"
#include "platform/display/TextLayout.h"

namespace platform {

/// The content of a text field: laid out when first needed after a change, and drawn as outlines.
class TextBlock : public Artwork {
public:
    const TextRequest& get_request() const { return _request; }
    /// Changes one field of the request. Setting what is there already costs nothing.
    template <class Field, class Value>
    void set(Field TextRequest::*field, const Value& value) {
        if (_request.*field == value) return;
        _request.*field = value;
        _layout.reset();
        changed();
    }

    const TextLayout& get_layout() const;
    Rectangle get_box() const;

    std::optional<Rectangle> get_inkBounds() const override;
    void rasterise(Canvas& canvas) const override;

private:
    double leftOf(double width) const;
    double get_top() const;
    double get_outlineWidth() const;
    void traceLetters(Canvas& canvas) const;

    TextRequest _request;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace platform
