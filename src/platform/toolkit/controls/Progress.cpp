/*
 * Two child bars make up the control: arranging it gives one the whole inner area and sizes the
 * other by the range's fraction along the chosen axis.
 */
#include "platform/toolkit/controls/Progress.h"

namespace platform::toolkit {

namespace {

class Bar : public Component {
public:
    explicit Bar(std::string id) : Component("Bar") {
        set_id(std::move(id));
        _defaults.width = _defaults.height = FULL;
    }
};

}  // namespace

Progress::Progress(std::string type, bool vertical)
    : Range(std::move(type)), _track(*addNew<Bar>("background")), _value(*addNew<Bar>("value")), _vertical(vertical) {
    _defaults.width = Length{vertical ? 20.0 : 100.0};
    _defaults.height = Length{vertical ? 100.0 : 20.0};
    _defaults.horizontalAlign = _defaults.verticalAlign = Align::CENTER;
}

void Progress::arrange(const Rectangle& inner) {
    fill(inner, get_fraction());
}

void Progress::fill(const Rectangle& inner, double fraction) {
    _track.placeIn(inner);
    if (_vertical) {
        // With an inner height of 100 and a fraction of 0.25 the bar is 25 high and starts 75
        // below the top, so it grows upwards.
        const double width = _value.widthIn(inner.width), height = inner.height * fraction;
        _value.place({_value.leftIn(inner, width), inner.get_bottom() - height, width, height});
    } else {
        // The width comes first because the bar's height is asked for at that width.
        const double width = inner.width * fraction, height = _value.heightIn(inner.height, width);
        _value.place({inner.x, _value.topIn(inner, height), width, height});
    }
}

}  // namespace platform::toolkit
