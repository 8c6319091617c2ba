#pragma once

#include <functional>
#include <string>

#include "varesk/ui/ClipControl.h"

namespace varesk {

/// A tab over a drawn symbol. It stays selected while its own callback deselects every tab.
class ClipTabButtonController : public ClipControl {
public:
    ClipTabButtonController(std::string id, platform::SpritePtr asset, std::function<void()> selectedCallback);

    bool get_selected() const { return _selected; }
    void set_selected(bool selected);

private:
    void onClick() override { set_selected(true); }
    void onOut() override;

    std::function<void()> _selectedCallback;
    bool _selected = false;
    bool _isSelecting = false;
};

}  // namespace varesk
