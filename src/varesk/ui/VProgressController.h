#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"

namespace varesk {

/// A progress bar drawn as a symbol with one frame for each percent; its first frame also stands for 0.
class VProgressController {
public:
    explicit VProgressController(platform::MovieClipPtr view) : _view(std::move(view)) { _view->gotoAndStop(1); }

    double get_pos() const { return _pos; }
    /// A position outside 0 to 100 is ignored.
    void set_pos(double percent) {
        if (!(percent >= 0 && percent <= 100)) return;
        _pos = percent;
        _view->gotoAndStop(platform::roundToInt(percent));
    }
    void set_visible(bool visible) { _view->set_visible(visible); }

private:
    platform::MovieClipPtr _view;
    double _pos = 0;
};

}  // namespace varesk
