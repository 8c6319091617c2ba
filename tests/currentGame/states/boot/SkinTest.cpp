#include <gmock/gmock.h>

#include "currentGame/states/boot/Skin.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Fonts.h"
#include "platform/display/BitmapData.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/controls/Button.h"

namespace currentGame {
namespace {

using namespace platform;
using namespace platform::toolkit;

TEST(Skin, EveryLayoutOfTheGameBuilds) {
    registerSkin();
    const auto layouts = Assets::list("ui/states", ".xml");
    ASSERT_FALSE(layouts.empty());
    for (const auto& id : layouts) EXPECT_NO_THROW(buildLayout(id)) << id;
    EXPECT_TRUE(buildLayoutFromText("<PremiumCurrencyButton/>", "text")->as<Button>());
}

TEST(Skin, ItsFontsExistAndEachButtonSheetHoldsFourFrames) {
    registerSkin();
    for (const auto& [selector, style] : Toolkit::get_instance().get_styles().get_rules()) {
        if (style.fontName) {
            EXPECT_NO_THROW(Fonts::getFont(*style.fontName));
        }
        if (!style.backgroundImageRect || !isFixed(style.width) || !Assets::exists(*style.backgroundImage)) continue;
        const Rectangle sheet{0, 0, 4 * style.width->value, style.height->value};
        EXPECT_EQ(Assets::getBitmapData(*style.backgroundImage)->get_rect(), sheet) << *style.backgroundImage;
    }
}

}  // namespace
}  // namespace currentGame
