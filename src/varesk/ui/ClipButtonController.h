#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "varesk/ui/ClipControl.h"

namespace varesk {

/// A button over a drawn symbol, with a click sound and, when both callbacks are given, a tooltip. The click callback
/// may release the controller.
class ClipButtonController : public ClipControl {
public:
    using ShowTooltip = std::function<void(const std::string& id, double stageX, double stageY)>;

    ClipButtonController(std::string id, platform::SpritePtr asset, std::function<void()> clickCallback,
                         ShowTooltip showTooltip = {}, std::function<void()> hideTooltip = {});

    /// Shows that frame of the symbol's child "icon".
    void set_icon(std::string_view label);

private:
    void onClick() override;
    void onOut() override;

    std::function<void()> _clickCallback;
};

}  // namespace varesk
