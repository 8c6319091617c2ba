/*
 * Drives the stage's pointer through taps, drags and moves, and checks which object becomes the
 * target and which events follow. The fixture lays out a panel with two buttons, and record()
 * turns the events heard on a container into short texts to compare. Since most of these events
 * bubble, a listener on the panel also sees what happens to the buttons. Later tests change the
 * tree or click again from inside a listener.
 */
#include "platform/display/Pointer.h"

#include <gmock/gmock.h>

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/VirtualPointer.h"
#include "support/StageDriver.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// A panel at (100, 100) that holds two buttons side by side, each 50 by 50.
class PointerTest : public testing::Test, public support::StageDriver {
protected:
    static SpritePtr addBox(Sprite& parent, std::string name, const Rectangle& area) {
        auto box = parent.addNew<Sprite>();
        box->set_name(std::move(name));
        box->set_position(area.x, area.y);
        // The bitmap gives the box an area that the pointer can hit.
        box->addNew<Bitmap>(std::make_shared<BitmapData>(area.width, area.height));
        return box;
    }

    /// Notes "type:target" for each such event that `listener` hears.
    void record(Sprite& listener, std::initializer_list<std::string_view> types) {
        for (const auto type : types) {
            _scope += listener.addEventListener(type, [this](const Event& event) {
                // Keeps what follows the last colon of the type; without a colon, npos + 1 wraps
                // to 0 and the whole type stays. The name is the target's, not the listener's, and
                // a target that is no Sprite makes the cast throw.
                heard.push_back(fmt::format("{}:{}", event.type.substr(event.type.rfind(':') + 1),
                                            dynamic_cast<Sprite&>(*event.target).get_name()));
            });
        }
    }

    std::string targetAt(Point point) { return Pointer::targetAt(stage(), point)->get_name(); }

    static constexpr Point ON_LEFT{110, 120}, ON_RIGHT{160, 120};
    // The order of these members matters: the buttons need the panel, and _scope comes last so
    // that the listeners go before the list they write to.
    SpritePtr panel = addBox(stage(), "panel", {100, 100, 200, 200});
    SpritePtr left = addBox(*panel, "left", {0, 0, 50, 50});
    SpritePtr right = addBox(*panel, "right", {50, 0, 50, 50});
    std::vector<std::string> heard;
    Scope _scope;
};

TEST_F(PointerTest, ClicksOnlyWhatWasBothPressedAndReleased) {
    record(*panel, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    Point local;
    _scope += right->addEventListener<MouseEvent>(MouseEvent::CLICK, [&local](const MouseEvent& event) {
        local = {event.localX, event.localY};
    });
    tap(ON_RIGHT);
    drag(ON_LEFT, ON_RIGHT);
    // The drag ends on another button, so neither button gets a click, nor does the panel that
    // holds both.
    EXPECT_THAT(heard,
                ElementsAre("MOUSE_DOWN:right", "MOUSE_UP:right", "CLICK:right", "MOUSE_DOWN:left", "MOUSE_UP:right"));
    // The right button starts at (150, 100), so (160, 120) is (10, 20) inside it.
    EXPECT_EQ(local, (Point{10, 20}));
}

TEST_F(PointerTest, RollsOncePerContainerButGoesOverAndOutPerTarget) {
    record(*panel, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    panel->set_buttonMode(true);
    moveTo(ON_LEFT);
    moveTo(ON_RIGHT);
    EXPECT_TRUE(stage().get_pointer().get_showsHand());
    // Covers the pointer without moving it; the next step alone must notice the new target.
    addBox(stage(), "popup", {0, 0, 480, 800});
    step();
    // Going from left to right stays inside the panel, so the panel rolls over and out only once.
    // The buttons' own rolls do not bubble up to it.
    EXPECT_THAT(heard, ElementsAre("ROLL_OVER:panel", "MOUSE_OVER:left", "MOUSE_OUT:left", "MOUSE_OVER:right",
                                   "MOUSE_OUT:right", "ROLL_OUT:panel"));
    EXPECT_FALSE(stage().get_pointer().get_showsHand());
}

TEST_F(PointerTest, PassesThroughWhatIsHiddenDisabledOrScrolledAway) {
    panel->addNew<TextField>("A label over the buttons")->setSize(200, 50);
    // An alpha of 0 still takes the pointer, while an invisible object lets it through.
    left->set_alpha(0);
    EXPECT_EQ(targetAt(ON_LEFT), "left");
    left->set_visible(false);
    EXPECT_EQ(targetAt(ON_LEFT), "panel");

    // The panel now answers for its children. Once it is disabled too, nothing in it is hit, but
    // allowing children again is enough for them to be found.
    panel->set_mouseChildren(false);
    EXPECT_EQ(targetAt(ON_RIGHT), "panel");
    panel->set_mouseEnabled(false);
    EXPECT_EQ(targetAt(ON_RIGHT), "");
    panel->set_mouseChildren(true);
    EXPECT_EQ(targetAt(ON_RIGHT), "right");

    panel->set_scrollRect(Rectangle{50, 0, 20, 50});
    // (110, 120) is (10, 20) in the panel, and scrolled by 50 it shows (60, 20), inside the right
    // button. The window ends at x 120, so 125 misses.
    EXPECT_EQ(targetAt(ON_LEFT), "right");
    EXPECT_EQ(targetAt({125, 120}), "");
    right->set_scale(0);
    EXPECT_EQ(targetAt(ON_LEFT), "");
}

TEST_F(PointerTest, AListenerMayReleaseEverythingUnderThePointer) {
    record(*panel, {MouseEvent::CLICK});
    _scope += left->addEventListener(MouseEvent::CLICK, [this] {
        stage().removeChildren();
        // Drops the last references while the click is still on its way; the panel must live long
        // enough to hear it.
        panel = left = right = nullptr;
    });
    tap("panel/left");
    tap(ON_RIGHT);
    EXPECT_THAT(heard, ElementsAre("CLICK:left"));
}

TEST_F(PointerTest, ADraggedObjectKeepsItsOffsetInAScaledParent) {
    panel->set_scale(2);
    _scope += left->addEventListener(MouseEvent::MOUSE_DOWN, [this] { stage().startDrag(*left); });
    _scope += stage().addEventListener(MouseEvent::MOUSE_UP, [] { stage().stopDrag(); });
    drag(ON_LEFT, ON_LEFT + Point{40, 100});
    moveTo({0, 0});
    // The move of (40, 100) is halved by the panel's scale. The later move to (0, 0) has no
    // effect, as the release ended the drag.
    EXPECT_EQ((Point{left->get_x(), left->get_y()}), (Point{20, 50}));
}

TEST_F(PointerTest, AVirtualPointerClicksThroughWhatItIgnores) {
    const SpritePtr overlay = addBox(stage(), "overlay", {0, 0, 480, 800});
    addBox(*overlay, "hand", {100, 100, 100, 100});
    record(*panel, {MouseEvent::CLICK});
    VirtualPointer pointer(stage());
    pointer.ignore(*overlay);
    _scope += overlay->addEventListener<MouseEvent>(MouseEvent::CLICK, [&pointer](const MouseEvent& event) {
        pointer.moveTo(event.stageX, event.stageY);
        pointer.click();
    });
    // The real tap hits the hand and bubbles to the overlay, whose listener clicks again at the
    // same place. Ignoring the overlay must cover its children, or the second click would hit the
    // hand again.
    tap(ON_RIGHT);
    EXPECT_THAT(heard, ElementsAre("CLICK:right"));
}

}  // namespace
}  // namespace platform
