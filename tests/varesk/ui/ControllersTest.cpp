/*
 * Puts test buttons into a list on a simulated stage and works the controllers with taps, drags,
 * the wheel and time, reading the results from frame labels, scroll positions and coordinates. The
 * fixture's fill lays the buttons out through Layout, so the scroll and tap positions in the tests
 * follow from its 80 by 40 cells. The progress bar needs no stage and is checked on a bare clip.
 */
#include <gmock/gmock.h>

#include "platform/assets/Symbols.h"
#include "platform/core/Error.h"
#include "support/StageDriver.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/ScrollController.h"
#include "varesk/ui/VProgressController.h"
#include "varesk/ui/layout/Layout.h"

using namespace varesk;
using platform::Point;

namespace {

struct Controllers : testing::Test, support::StageDriver {
    Controllers() { useFixtures("framework"); }

    /// Fills the list with buttons of 80 by 40 in rows of `columns`.
    void fill(int count, int columns) {
        for (int index = 0; index < count; ++index) list->addChild(platform::Symbols::create("TestButtonMc"));
        Layout::asGrid(*list, columns, 300);
    }
    Point positionOf(int index) { return {list->getChildAt(index)->get_x(), list->getChildAt(index)->get_y()}; }

    platform::SpritePtr list = stage().addNew<platform::Sprite>();
};

TEST_F(Controllers, AButtonIgnoresTapsWhileDisabledAndMayBeReleasedByItsOwnClick) {
    fill(1, 1);
    // Declared apart from its creation because the handler captures it by reference and destroys
    // the controller while its own click is still running.
    std::unique_ptr<ClipButtonController> button;
    button = std::make_unique<ClipButtonController>("id", list->getChildAt(0)->as<platform::Sprite>(),
                                                    [&] { button.reset(); });
    button->set_enabled(false);
    tap(Point{10, 10});
    ASSERT_TRUE(button);
    button->set_enabled(true);
    tap(Point{10, 10});
    EXPECT_FALSE(button);

    EXPECT_THAT([&] { ClipButtonController("id", list, nullptr); },
                testing::ThrowsMessage<platform::Error>(testing::HasSubstr("has no touchArea")));
}

TEST_F(Controllers, AButtonShowsEachClickUnderAPointerThatStaysAndKeepsItsLookWhenEnabledAgain) {
    fill(1, 1);
    const auto symbol = list->getChildAt(0)->as<platform::Sprite>();
    ClipButtonController button("id", symbol, [] {});
    const auto frames = symbol->child<platform::MovieClip>("button");
    const auto look = [&] { return std::string(frames->get_currentLabel()); };

    moveTo({10, 10});
    EXPECT_EQ(look(), "over");
    for (int click = 0; click < 2; ++click) {
        tap(Point{10, 10});
        EXPECT_EQ(look(), "pressed") << click;
        runFor(0.15);
        // The pointer has not moved, so the look springs back to over and not to idle. The second
        // round shows that a repeated click is displayed again.
        EXPECT_EQ(look(), "over") << click;
    }
    // The training card enables its buttons on every frame.
    button.set_enabled(true);
    // Enabling a button that is already enabled must leave its look alone, or the hover would be
    // lost on each frame.
    EXPECT_EQ(look(), "over");
    button.set_enabled(false);
    EXPECT_EQ(look(), "disabled");
    button.set_enabled(true);
    EXPECT_EQ(look(), "idle");

    tap(Point{10, 10});
    moveTo({200, 200});
    EXPECT_EQ(look(), "idle");
    runFor(0.15);
    EXPECT_EQ(look(), "idle") << "the spring-back waits for no pointer that has left";
}

TEST_F(Controllers, AListFlingsWithinItsContentAndPassesOnlyTapsThrough) {
    fill(20, 1);
    int clicks = 0;
    const ClipButtonController eighth("id", list->getChildAt(7)->as<platform::Sprite>(), [&] { ++clicks; });
    ScrollController scroller(list, {0, 0, 100, 300});

    // The content is 20 rows of 40, so 800 high in a view of 300, and can scroll by 500 at most.
    // The drag covers 100 and the fling carries on to 250.
    drag({40, 150}, {40, 50});
    runFor(1);
    EXPECT_DOUBLE_EQ(list->get_scrollRect()->y, 250);
    EXPECT_EQ(clicks, 0);
    // At scroll 250 a press at 50 meets the content at 300, inside the eighth button, which spans
    // 280 to 320. A slip of 3 still counts as a tap, one of 4 does not, hence one click.
    for (const double slip : {3, 4}) {
        press({40, 50});
        release({40 + slip, 50});
        runFor(0.1);
    }
    EXPECT_EQ(clicks, 1);

    wheel({40, 50}, -100);
    EXPECT_DOUBLE_EQ(list->get_scrollRect()->y, 500);
    while (list->get_numChildren() > 2) list->removeChildAt(2);
    drag({40, 150}, {40, 50});
    runFor(1);
    // Two rows are 80 high and fit into the view, so the only position left is 0.
    EXPECT_DOUBLE_EQ(list->get_scrollRect()->y, 0);
}

TEST_F(Controllers, ChildrenArePlacedInGridsAndCentredLines) {
    fill(6, 3);
    // Three columns share the width of 300, so a column is 100 wide: index 2 stands at 200, and
    // index 4 is column 1 of row 1.
    EXPECT_EQ(positionOf(2), (Point{200, 0}));
    EXPECT_EQ(positionOf(4), (Point{100, 40}));
    Layout::asHBox(*list);
    // Six buttons of 80 have five steps between them, 400 in all, spread evenly around 0.
    EXPECT_EQ(positionOf(0).x, -200);
    EXPECT_EQ(positionOf(5).x, 200);

    for (const int columns : {0, -2}) {
        Layout::asGrid(*list, columns, 300);
        EXPECT_EQ(positionOf(2), (Point{0, 80})) << columns << " columns are one";
    }
}

TEST_F(Controllers, AProgressBarIgnoresPositionsOutsideItsFrames) {
    const auto view = std::make_shared<platform::MovieClip>(100);
    VProgressController bar(view);
    // The order matters, since a refused position keeps the frame of the row before. 100.4 would
    // round to 100 but is refused, as the range is checked on the unrounded value; 0 is accepted
    // and shows frame 1.
    const std::pair<double, int> cases[] = {{99.6, 100}, {40.4, 40}, {100.4, 40}, {-1, 40}, {NAN, 40}, {0, 1}};
    for (const auto& [position, frame] : cases) {
        bar.set_pos(position);
        EXPECT_EQ(view->get_currentFrame(), frame) << position;
    }
}

}  // namespace
