/*
 * Drives a gallery of controls with simulated pointer, wheel and time, and checks what they show
 * and which events they send. Every test starts from a freshly built layout: the fixture loads the
 * skin, opens a root on the driver's stage and adds the components, and the tests then find them
 * by id. Handlers made by record append the sender's id to one shared list, so its contents show
 * both which controls spoke and in what order.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/toolkit/Components.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/Toolkit.h"
#include "support/StageDriver.h"

namespace platform::toolkit {
namespace {

/// A layout with every component, in the game's skin.
struct Gallery : testing::Test {
    // The order matters: the fixtures must be set before the skin is read from the assets. Fading
    // is chosen for both transitions because the page test looks at a change halfway through.
    Gallery() {
        driver.useFixtures("toolkit");
        Toolkit& toolkit = Toolkit::get_instance();
        toolkit.get_styles().parse(Assets::getText("ui/skin.css"), "skin");
        toolkit.stackTransition = toolkit.accordionTransition = Transition::FADE;
        root = Root::open(driver.stage());
        root->addComponent(buildLayout("Gallery.xml"));
    }

    // The place is worked out at the time of the call, so it has to be asked for again after
    // scrolling, and before a handler destroys the root.
    Point middle(std::string_view id) { return root->require(id).get_stageCenter(); }
    UIHandler record() {
        return [this](UIEvent& event) { heard.push_back(event.component.get_id()); };
    }

    // Declared before the root, so that it is destroyed after it and the stage outlasts what was
    // opened on it.
    support::StageDriver driver;
    std::shared_ptr<Root> root;
    std::vector<std::string> heard;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Gallery, IsDrawnAtBothScalesWithEveryTextInItsBox) {
    const auto small = driver.screenshot("toolkit-gallery");
    const auto large = driver.screenshot("toolkit-gallery-large", 2.7);
    const Point button = middle("Tile") + Point{0, 20};
    const auto blueOf = [](std::uint32_t pixel) { return pixel & 0xFF; };
    EXPECT_GT(blueOf(small->getPixel32(button.x, button.y)), 150u);
    // Layout coordinates stay the same at every scale; only the pixel to sample has to be
    // multiplied.
    const double scale = large->get_width() / Stage::WIDTH;
    EXPECT_GT(blueOf(large->getPixel32(button.x * scale, button.y * scale)), 150u);
    for (const auto& field : driver.textFields()) EXPECT_FALSE(field->get_overflows()) << field->get_text();
}

TEST_F(Gallery, AButtonFollowsThePointerAndADisabledOneIgnoresIt) {
    Button& button = root->require<Button>("Round");
    // The skin's frames lie side by side, 52 apart: 0 is idle, 1 under the pointer, 2 pressed and
    // 3 disabled.
    const auto frame = [](const Button& shown) { return shown.get_style().backgroundImageRect->x / 52; };
    button.set_onClick(record());
    root->require<Button>("Off").set_onClick(record());

    driver.moveTo(middle("Round"));
    EXPECT_EQ(frame(button), 1);
    driver.press(middle("Round"));
    EXPECT_EQ(frame(button), 2);
    // Letting go away from the button cancels the click, so nothing has been heard until the last
    // tap.
    driver.moveTo({5, 5});
    driver.release({5, 5});
    EXPECT_EQ(frame(button), 0);
    driver.tap("Off");
    EXPECT_EQ(frame(root->require<Button>("Off")), 3);
    EXPECT_THAT(heard, IsEmpty());
    driver.tap("Round");
    EXPECT_THAT(heard, ElementsAre("Round"));
}

TEST_F(Gallery, AHandlerMayTakeItsOwnScreenDown) {
    const Point slider = middle("Slider");
    root->require<HSlider>("Slider").set_onChange([this](UIEvent& event) {
        // The member is null before destroy runs, while the temporary pointer holds the root until
        // the call returns. The event's component is used afterwards, so it must survive its own
        // screen until the handler ends.
        std::exchange(root, nullptr)->destroy();
        heard.push_back(event.component.get_id());
    });
    driver.drag(slider, slider + Point{40, 0});
    // The drag goes on after the screen is gone, yet only one change may be heard.
    EXPECT_THAT(heard, ElementsAre("Slider"));
    EXPECT_EQ(driver.stage().get_numChildren(), 0);
}

TEST_F(Gallery, CheckBoxesToggleAndOptionBoxesExcludeTheirGroup) {
    const auto selected = [this](const char* id) { return root->require<CheckBox>(id).get_selected(); };
    for (const char* id : {"Check", "One", "Ten", "Other"}) root->require<CheckBox>(id).set_onChange(record());

    driver.tapText("Music");
    EXPECT_TRUE(selected("Check"));
    EXPECT_TRUE(driver.find("Check/selected"));
    // The first tap clears Check again. Choosing Ten deselects One, which reports before Ten does;
    // the second tap on Ten changes nothing and sends no event. Other stays selected, as it
    // belongs to another group.
    for (const char* id : {"Check", "Ten", "Ten"}) driver.tap(id);
    EXPECT_THAT((std::array{selected("Check"), selected("One"), selected("Ten"), selected("Other")}),
                ElementsAre(false, false, true, true));
    EXPECT_THAT(heard, ElementsAre("Check", "Check", "One", "Ten"));
}

TEST_F(Gallery, TheSliderFollowsADragBeyondItsEndsAndLetsGo) {
    const HSlider& slider = root->require<HSlider>("Slider");
    const Point centre = middle("Slider");
    // The thumb keeps its distance from the pointer: gripped 4 off centre and moved by 25 on a
    // travel of 100, it goes from 0.5 to 0.75, not to 0.79. The vertical movement doesn't count.
    driver.drag(centre + Point{4, 0}, centre + Point{29, 60});
    EXPECT_NEAR(slider.get_pos(), 0.75, 1e-9);
    driver.tap(centre - Point{25, 0});
    EXPECT_NEAR(slider.get_pos(), 0.25, 1e-9);
    driver.drag(centre, {470, 700});
    // After the release the pointer no longer moves the thumb, so the position stays at its upper
    // limit.
    driver.moveTo(centre);
    EXPECT_EQ(slider.get_pos(), 1);
}

TEST_F(Gallery, TheScrollViewMovesByDragWheelAndBar) {
    ScrollView& view = root->require<ScrollView>("Scroll");
    // The content is 350 high, three items and two gaps of 4, in a window of 150, which leaves 200
    // to scroll.
    const double end = 71 + 200 + 71 + 2 * 4 - 150;
    for (const char* id : {"Tile", "Last"}) root->require<Button>(id).set_onClick(record());

    // Last is still below the window here, so a tap at its place must not reach it.
    driver.tap(middle("Last"));
    driver.drag(middle("Tile"), middle("Tile") - Point{0, 20});
    EXPECT_NEAR(view.get_scrollPosition(), 20, 1e-9);
    EXPECT_THAT(heard, IsEmpty()) << "neither a drag nor a tap outside the window clicks";
    // The wheel would go beyond the start, and the position stops at 0.
    driver.wheel(middle("Scroll"), 5);
    EXPECT_EQ(view.get_scrollPosition(), 0);

    // The bar is the view's last component. Tapping its part 1 scrolls by 40, and part 2 is the
    // one that can be dragged.
    const auto& bar = *view.get_components().back();
    const auto part = [&bar](std::size_t index) { return bar.get_components()[index]->get_stageCenter(); };
    driver.tap(part(1));
    EXPECT_EQ(view.get_scrollPosition(), 40);
    driver.drag(part(2), part(2) + Point{0, 300});
    EXPECT_EQ(view.get_scrollPosition(), end);
    driver.tap("Last");
    EXPECT_THAT(heard, ElementsAre("Last"));

    // The bar is read again after the removal, so it must not be removed along with the content.
    view.removeAllComponents();
    EXPECT_EQ(view.get_scrollPosition(), 0);
    EXPECT_FALSE(bar.get_visible());
}

TEST_F(Gallery, AccordionStackAndPanelShowOnePageAtATime) {
    const auto showing = [this] {
        std::vector<std::string> ids;
        for (const char* id : {"FirstPage", "SecondPage", "Front", "Back", "Extra"}) {
            if (driver.find(id)) ids.emplace_back(id);
        }
        return ids;
    };
    EXPECT_THAT(showing(), ElementsAre("FirstPage", "Front"));
    driver.tap(root->require("Accordion").getComponentAt(1));
    driver.tap("Panel");
    // Each change comes while the fade before it is still running, so the last one has to take
    // over from half-faded pages.
    for (const int index : {1, 0, 1}) {
        root->require<Stack>("Stack").set_selectedIndex(index);
        driver.step(2);
    }
    EXPECT_LT(root->require("Back").get_alpha(), 1);
    // Once the time of a fade has passed, the page that was left must be gone and the new one
    // fully opaque.
    driver.runFor(Toolkit::FADE_SECONDS + 0.1);
    EXPECT_THAT(showing(), ElementsAre("SecondPage", "Back", "Extra"));
    EXPECT_EQ(root->require("Back").get_alpha(), 1);
}

}  // namespace
}  // namespace platform::toolkit
