#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace varesk {

/// Writes a symbol's child "text" and, if it has one, the copy "shadow" behind it.
class TextController {
public:
    explicit TextController(const platform::SpritePtr& symbol);

    const std::string& get_text() const { return _textfield->get_text(); }
    /// Cheap when the text is the one shown, so it may be called on every frame.
    void set_text(std::string_view text);
    void set_visible(bool visible);

private:
    std::shared_ptr<platform::TextField> _textfield;
    std::shared_ptr<platform::TextField> _shadowTextfield;
};

}  // namespace varesk
