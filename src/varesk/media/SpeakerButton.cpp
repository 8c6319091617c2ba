/*
 * Builds a group with two pictures on the same spot and a touch panel above them, and calls the
 * given function on a click. The button holds no state of its own: show() makes one picture
 * visible and hides the other.
 */
#include "varesk/media/SpeakerButton.h"

#include "DEF.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"

namespace varesk {

using platform::Assets;

SpeakerButton::SpeakerButton(platform::Sprite& parent, const std::string& onIcon, const std::string& offIcon,
                             double margin, std::function<void()> onClick) {
    const auto group = parent.addNew<platform::Sprite>();
    _speakerOnSprite = group->addNew<platform::Bitmap>(Assets::getBitmapData(onIcon));
    _speakerOffSprite = group->addNew<platform::Bitmap>(Assets::getBitmapData(offIcon));
    // The first picture sets the size for the whole button, so the second should have the same
    // measures.
    const double width = _speakerOnSprite->get_width();
    const double height = _speakerOnSprite->get_height();
    _speakerOnSprite->set_position(-width / 2, -width / 2);
    _speakerOffSprite->set_position(-width / 2, -width / 2);
    // The group's origin is the icon's centre. A 40 by 40 icon with a margin of 10 has it 30 from
    // the right edge and 30 from the top.
    group->set_position(DEF::SCREEN_WIDTH - width / 2 - margin, height / 2 + margin);

    const auto touchPanel = group->addNew<platform::Sprite>();
    // The fill is practically invisible, but gives the panel an area that can be clicked.
    touchPanel->get_graphics().beginFill(0, 0.0001);
    touchPanel->get_graphics().drawRect(-width / 2, -height / 2, width, height);
    touchPanel->get_graphics().endFill();
    touchPanel->set_buttonMode(true);
    _clickListener = touchPanel->addEventListener(platform::MouseEvent::CLICK, std::move(onClick));
}

void SpeakerButton::show(bool on) {
    _speakerOnSprite->set_visible(on);
    _speakerOffSprite->set_visible(!on);
}

}  // namespace varesk
