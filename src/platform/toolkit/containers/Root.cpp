/*
 * Opens a box that covers the stage at the toolkit's scale: its size is divided by the scale that
 * it is drawn with, so at a scale of 2 it lays out half the stage's width and height.
 */
#include "platform/toolkit/containers/Root.h"

#include "platform/display/Stage.h"
#include "platform/toolkit/Toolkit.h"

namespace platform::toolkit {

std::shared_ptr<Root> Root::open(Sprite& parent, std::string styleName) {
    const double scale = Toolkit::get_instance().get_scaleFactor();
    auto root = parent.addNew<Root>();
    root->set_styleName(std::move(styleName));
    root->set_scale(scale);
    root->set_width(Stage::WIDTH / scale);
    root->set_height(Stage::HEIGHT / scale);
    return root;
}

void Root::destroy() {
    removeAllComponents();
    removeFromParent();
}

}  // namespace platform::toolkit
