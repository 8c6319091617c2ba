/*
 * Draws a display object into a bitmap of the stage's size and hands that to the platform's share
 * call, once init() has raised the flag.
 */
#include "varesk/facades/ShareFacade.h"

#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/services/Sharing.h"

namespace varesk {

ShareFacade& ShareFacade::get_instance() {
    return platform::singleton<ShareFacade>();
}

void ShareFacade::shareScreenshot(platform::DisplayObject& view, const std::string& title,
                                  const std::string& message) const {
    if (!_available) return;
    platform::BitmapData picture(platform::Stage::WIDTH, platform::Stage::HEIGHT);
    picture.draw(view);
    // The bitmap is local, so this pointer is valid only until the function returns.
    platform::share(title, message, &picture);
}

}  // namespace varesk
