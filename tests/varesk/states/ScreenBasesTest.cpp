/*
 * Drives the two screen bases on a simulated stage, tapping controls and letting time pass, then
 * checks what is visible, which handlers ran and what is left in the container. Tests mostly run a
 * second after show, so that the fade is over before they tap. The bases leave differently: a
 * destroyed symbol screen stays in the container until it has faded, while a layout screen is gone
 * at once.
 */
#include <gtest/gtest.h>

#include "support/StageDriver.h"
#include "varesk/states/base/StateLayoutUI.h"
#include "varesk/states/base/StateSymbolUI.h"

using namespace varesk;

namespace {

struct ScreenBases : testing::Test, support::StageDriver {
    ScreenBases() { useFixtures("framework"); }
    std::string frameOf(const std::string& name) {
        return get(name + "/button")->as<platform::MovieClip>()->get_currentLabel();
    }
    platform::SpritePtr container = stage().addNew<platform::Sprite>();
};

TEST_F(ScreenBases, ASymbolScreenSwitchesTabsAndOutlivesItsOwnerUntilItHasFaded) {
    const auto firstPanel = std::make_shared<platform::Sprite>();
    const auto secondPanel = std::make_shared<platform::Sprite>();
    int closes = 0;
    auto screen = std::make_shared<StateSymbolUI>(
        "TestScreenMc", StateSymbolUI::Callbacks{{"close", [&] { ++closes; }}}, "second",
        StateSymbolUI::TabPanels{{"first", firstPanel}, {"second", secondPanel}});
    screen->init(container);
    screen->show();
    runFor(1);
    EXPECT_EQ(frameOf("second"), "pressed");
    EXPECT_FALSE(firstPanel->get_visible());

    tap("first");
    tap("close");
    runFor(1);
    EXPECT_EQ(frameOf("first"), "pressed");
    EXPECT_EQ(frameOf("second"), "idle");
    // The panel of the tab that was left is not just hidden, its children also stop taking the
    // mouse.
    EXPECT_TRUE(firstPanel->get_visible() && !secondPanel->get_visible() && !secondPanel->get_mouseChildren());

    screen->openPopup(std::make_shared<State>());  // It loses to another exit in the same frame.
    screen->hide();
    // Runs a single step, so that the tap falls within the fade-out and not after it.
    step();
    tap(centreOf(*get("close")));
    EXPECT_EQ(closes, 1) << "a screen that is fading out takes no taps";
    runFor(1);
    screen->show();
    runFor(1);
    tap("close");
    EXPECT_EQ(closes, 2);

    screen->destroy();
    // Drops the test's owner while the view is still fading. The view has to finish without it,
    // and a tap must no longer reach the handler, so closes stays at 2.
    screen.reset();
    tap("close");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(container->get_numChildren(), 1);
    runFor(0.6);
    EXPECT_EQ(container->get_numChildren(), 0);
}

TEST_F(ScreenBases, ASymbolScreenEnteredWithoutInitIsAnEmptyScreen) {
    StateSymbolUI screen("TestScreenMc", StateSymbolUI::Callbacks{{"close", [] {}}});
    // The manager enters a screen this way for NEXT_AND_DESTROY_WITHOUT_INIT, so each call has to
    // cope with a view that was never built.
    screen.show();
    EXPECT_EQ(screen.update(), State::CONTINUE);
    screen.hide();
    screen.show();
    screen.destroy();
    runFor(1);
    EXPECT_EQ(container->get_numChildren(), 0);
}

TEST_F(ScreenBases, ALayoutScreenBindsItsHandlersAndSkipsTheFadeOnlyAfterAPopup) {
    std::string heard;
    StateLayoutUI screen("ui/Screen.xml", {{"Go", [&] { heard += "go "; }},
                                           {"Tick", [&] { heard += "tick "; }},
                                           {"Absent", [&] { heard += "absent "; }}});
    screen.init(container);
    screen.show();
    runFor(1);
    tap("Go");
    tap("Tick");
    EXPECT_EQ(heard, "go tick ");

    const auto root = container->getChildAt(0);
    screen.openPopup(std::make_shared<State>());
    // The popup's code is handed out once; the next update is back to CONTINUE.
    EXPECT_EQ(screen.update(), State::NEXT_WITHOUT_HIDE);
    screen.show();
    EXPECT_EQ(root->get_alpha(), 1);
    EXPECT_EQ(screen.update(), State::CONTINUE);
    screen.hide();
    screen.show();
    // The first show after the popup used up the skipped fade, so this one starts from alpha 0
    // again.
    EXPECT_EQ(root->get_alpha(), 0);
    runFor(1);
    EXPECT_TRUE(root->isShowing());

    screen.destroy();
    EXPECT_EQ(container->get_numChildren(), 0);
}

}  // namespace
