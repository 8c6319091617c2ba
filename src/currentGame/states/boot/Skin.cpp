/*
 * Prepares the toolkit singleton for the layouts that are built later, so it has to run before the
 * first of them.
 */
#include "currentGame/states/boot/Skin.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Fonts.h"
#include "platform/core/Trace.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/controls/Button.h"

namespace currentGame {

namespace {

constexpr const char* STYLE_RULES = "ui/skin.css";
constexpr const char* FONTS[] = {"ui/font/Enchanted Land.ttf", "ui/font/CloisterBlack.ttf", "ui/font/Germania.ttf",
                                 "ui/font/monofonto.ttf"};

/// A button under an element name of its own, for prices in diamonds.
class PremiumCurrencyButton : public platform::toolkit::Button {};

}  // namespace

void registerSkin() {
    auto& toolkit = platform::toolkit::Toolkit::get_instance();
    toolkit.get_styles().parse(platform::Assets::getText(STYLE_RULES), STYLE_RULES);
    // The font lookup is an argument of the trace, so removing the trace would also remove the
    // lookup.
    for (const char* id : FONTS) platform::trace("{}", platform::Fonts::getFont(id)->fontName);
    // The class adds nothing to `Button`; the separate name lets layouts and style rules address
    // it.
    toolkit.get_registry().registerComponent<PremiumCurrencyButton>("PremiumCurrencyButton");
    toolkit.stackTransition = toolkit.accordionTransition = platform::toolkit::Transition::FADE;
}

}  // namespace currentGame
