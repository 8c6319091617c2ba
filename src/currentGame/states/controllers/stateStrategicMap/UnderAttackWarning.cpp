/*
 * Builds the whole warning in its constructor: a dark sheet over the stage fades in within half a
 * second, while the banner springs from almost nothing to full size in one.
 */
#include "currentGame/states/controllers/stateStrategicMap/UnderAttackWarning.h"

#include "platform/assets/Assets.h"
#include "platform/core/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace currentGame {

using platform::Stage;

UnderAttackWarning::UnderAttackWarning() {
    set_name("underAttack");

    const auto shade = addNew<platform::Shape>();
    shade->get_graphics().beginFill(0x000000, 0.5);
    shade->get_graphics().drawRect(0, 0, Stage::WIDTH, Stage::HEIGHT);
    shade->set_alpha(0);
    platform::tween(shade, 0.5).alpha(1);

    const auto banner = addNew<platform::Bitmap>(platform::Assets::getBitmapData("ui/img/WeAreUnderAttack.png"));
    // With the pivot at the picture's centre, the banner grows from the middle of the stage.
    banner->set_pivot(banner->get_region().get_center());
    banner->set_position(Stage::WIDTH / 2, Stage::HEIGHT / 2);
    banner->set_scale(0.00001);
    platform::tween(banner, 1).scale(1).ease(platform::ease::elasticOut);
}

}  // namespace currentGame
