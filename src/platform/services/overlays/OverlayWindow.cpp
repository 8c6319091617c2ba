/*
 * Assembles a window from a veil over the whole stage, a frame, a title ribbon and a close button,
 * each placed from the frame's rectangle. The veil is drawn on the window itself and the rest are
 * children added in that order. Subclasses put their own subscriptions in `_scope` beside the
 * button's, and close() clears them together before the window leaves its parent and announces
 * that it is done.
 */
#include "platform/services/overlays/OverlayWindow.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/services/overlays/Look.h"

namespace platform {

using namespace look;

OverlayWindow::OverlayWindow(std::string_view title, const Rectangle& frame) {
    get_graphics().beginFill(0x1A0C20, 0.8);
    get_graphics().drawRect(0, 0, Stage::WIDTH, Stage::HEIGHT);
    get_graphics().endFill();
    addFrame(frame);
    addRibbon(title, {frame.get_center().x, frame.y + 6});
    addCloseButton({frame.get_right() - 12, frame.y + 10});
}

void OverlayWindow::close() {
    // The parent may hold the last pointer to this window, which must outlive its removal to
    // dispatch the event. A shared_ptr must therefore own the window before close() is called.
    const auto keepAlive = shared_from_this();
    _scope.clear();
    removeFromParent();
    // Dispatched last, so that listeners find the window already detached from its parent.
    dispatchEvent(Event(Event::COMPLETE));
}

void OverlayWindow::addFrame(const Rectangle& frame) {
    Graphics& graphics = addNew<Shape>()->get_graphics();
    drawPlate(graphics, {frame.x, frame.y + 5, frame.width, frame.height}, 18, DARK_WOOD, 2.5);
    drawPlate(graphics, frame, 18, WOOD, 2.5);
    drawPlate(graphics, inset(frame, 10), 11, GOLD);
    drawPlate(graphics, inset(frame, 14), 8, PAPER, 1);
    // Twelve in from the edge is the middle of the gold band, which shows between 10 and 14.
    const Rectangle studs = inset(frame, 12);
    for (const double x : {studs.x, studs.get_right()}) {
        for (const double y : {studs.y, studs.get_bottom()}) drawDisc(graphics, {x, y}, 6, GOLD);
    }
}

void OverlayWindow::addRibbon(std::string_view title, Point centre) {
    constexpr double HALF_WIDTH = 112;
    const auto ribbon = addNew<Sprite>();
    ribbon->set_position(centre.x, centre.y);
    Graphics& graphics = ribbon->get_graphics();
    for (const double side : {-1.0, 1.0}) {
        paintWith(graphics, {RED.dark, 0x801C1C}, -12, 28, 2);
        // Each tail starts at 96, behind the band that reaches 112, and runs out to 144. The point
        // at 131, halfway down, cuts the notch; a side of -1 mirrors it all.
        graphics.moveTo(side * (HALF_WIDTH - 16), -10);
        graphics.lineTo(side * (HALF_WIDTH + 32), -10);
        graphics.lineTo(side * (HALF_WIDTH + 19), 9);
        graphics.lineTo(side * (HALF_WIDTH + 32), 28);
        graphics.lineTo(side * (HALF_WIDTH - 16), 28);
        graphics.endFill();
    }
    const Rectangle band{-HALF_WIDTH, -22, 2 * HALF_WIDTH, 43};
    drawPlate(graphics, band, 6, RED, 2);
    graphics.lineStyle(1.2, GOLD.light);
    graphics.drawRoundRect(band.x + 4, band.y + 4, band.width - 8, band.height - 8, 3);
    addLabel(*ribbon, title, inset(band, 4), 23, PARCHMENT);
}

void OverlayWindow::addCloseButton(Point centre) {
    const auto button = addNew<Sprite>();
    button->set_name("overlayClose");
    button->set_position(centre.x, centre.y);
    button->set_buttonMode(true);
    Graphics& graphics = button->get_graphics();
    drawBadge(graphics, {}, 22, RED);
    // The whole cross is drawn in ink and then again in thinner parchment, which leaves an ink
    // edge of 1.5 on either side and none where the strokes meet.
    for (const auto& [thickness, color] : {std::pair(7.5, INK), std::pair(4.5, PARCHMENT)}) {
        graphics.lineStyle(thickness, color);
        for (const double side : {-7.0, 7.0}) {
            graphics.moveTo(side, -7);
            graphics.lineTo(-side, 7);
        }
    }
    _scope += button->addEventListener(MouseEvent::CLICK, [this] { close(); });
}

}  // namespace platform
