/*
 * Switches a tab between its frames and runs its callback on selection.
 */
#include "varesk/ui/ClipTabButtonController.h"

namespace varesk {

ClipTabButtonController::ClipTabButtonController(std::string id, platform::SpritePtr asset,
                                                 std::function<void()> selectedCallback)
    : ClipControl(std::move(id), std::move(asset)), _selectedCallback(std::move(selectedCallback)) {}

void ClipTabButtonController::set_selected(bool selected) {
    // While the callback runs, further calls are ignored, so its sweep over all tabs cannot
    // deselect this one.
    if (selected == _selected || _isSelecting) return;
    _selected = selected;
    onOut();
    if (!selected) return;
    _isSelecting = true;
    // Resets the flag on leaving the scope, even if the callback throws.
    const platform::ScopedHandle done([this] { _isSelecting = false; });
    _selectedCallback();
}

void ClipTabButtonController::onOut() {
    _button->gotoAndStop(_selected ? "pressed" : "idle");
}

}  // namespace varesk
