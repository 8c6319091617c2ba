/*
 * Keeps a text field and its optional shadow in step: text and visibility go to both.
 */
#include "varesk/ui/TextController.h"

namespace varesk {

TextController::TextController(const platform::SpritePtr& symbol)
    : _textfield(symbol->child<platform::TextField>("text")),
      _shadowTextfield(symbol->findChild<platform::TextField>("shadow")) {}

void TextController::set_text(std::string_view text) {
    // Comparing the main field is enough, as a change made here reaches both.
    if (text == get_text()) return;
    _textfield->set_text(text);
    if (_shadowTextfield) _shadowTextfield->set_text(text);
}

void TextController::set_visible(bool visible) {
    _textfield->set_visible(visible);
    if (_shadowTextfield) _shadowTextfield->set_visible(visible);
}

}  // namespace varesk
