#pragma once

#include "varesk/statelib/State.h"

namespace varesk {

/// What the two kinds of screen share: they leave by their exit form, and fade their view in when shown and out when
/// hidden.
class StateFadingUI : public State {
public:
    int update() override { return _exitForm; }
    void show() override;
    void hide() override;
    /// A screen that opens a pop-up through this setter stays visible, so it does not fade in when the pop-up closes.
    void set_exitForm(int code) override;

protected:
    virtual void fadeInUI() = 0;
    virtual void fadeOutUI() = 0;

    bool _fadeInNextShow = true;
};

}  // namespace varesk
