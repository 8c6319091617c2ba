#include "varesk/states/base/StateFadingUI.h"

namespace varesk {

void StateFadingUI::show() {
    _exitForm = CONTINUE;
    _nextState.reset();
    if (std::exchange(_fadeInNextShow, true)) fadeInUI();
}

void StateFadingUI::hide() {
    _exitForm = CONTINUE;
    _nextState.reset();
    _fadeInNextShow = true;  // Even if a pop-up was asked for and never opened.
    fadeOutUI();
}

void StateFadingUI::set_exitForm(int code) {
    if (code == NEXT_WITHOUT_HIDE) _fadeInNextShow = false;
    _exitForm = code;
}

}  // namespace varesk
