/*
 * Checks that a dispatch stays sound while its own listeners remove others, add new ones or
 * release the objects on the bubbling path.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include "platform/core/Scope.h"

using namespace platform;

namespace {

struct Node : EventDispatcher {
    // The link is weak, so a node does not keep its parent alive; the dispatch has to hold the
    // path itself.
    std::shared_ptr<EventDispatcher> get_bubbleParent() const override { return parent.lock(); }
    std::weak_ptr<Node> parent;
};

TEST(EventDispatcher, ListenersMayChangeTheListDuringADispatch) {
    EventDispatcher dispatcher;
    std::string heard;
    ScopedHandle first, second, late;
    first = dispatcher.addEventListener("go", [&] {
        first.reset();
        second.reset();
        late = dispatcher.addEventListener("go", [&] { heard += "L"; });
        heard += "1";
    });
    second = dispatcher.addEventListener("go", [&] { heard += "2"; });
    const auto third = dispatcher.addEventListener("go", [&] { heard += "3"; });

    dispatcher.dispatchEvent(Event("go"));
    dispatcher.dispatchEvent(Event("other"));
    dispatcher.dispatchEvent(Event("go"));
    // The first "go" gives "13": the second listener is removed before its turn and the late one
    // has to wait. The next "go" gives "3L".
    EXPECT_EQ(heard, "133L");
}

TEST(EventDispatcher, BubblesAlongThePathEvenWhenAListenerReleasesIt) {
    auto root = std::make_shared<Node>();
    auto middle = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>();
    middle->parent = root;
    leaf->parent = middle;
    std::string heard;
    Scope scope;
    scope += leaf->addEventListener("tap", [&] { leaf.reset(), middle.reset(); });
    scope += middle->addEventListener("tap", [&](const Event& event) { heard += "middle", event.stopPropagation(); });
    scope += root->addEventListener("tap", [&] { heard += "root"; });

    // The leaf's listener drops the last outside owners of leaf and middle, yet middle still hears
    // the event and stops it before root.
    leaf->dispatchEvent(Event("tap", true));
    EXPECT_EQ(heard, "middle");
}

}  // namespace
