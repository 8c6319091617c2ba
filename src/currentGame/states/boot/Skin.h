#pragma once

namespace currentGame {

/// Registers all that screen layouts take by name: the style rules, the fonts, the custom control and the transitions.
void registerSkin();

}  // namespace currentGame
