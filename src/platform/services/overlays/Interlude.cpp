/*
 * Runs an hourglass down over SECONDS inside an overlay window, then closes it. The constructor
 * draws the fixed parts once, shows the state at zero seconds and registers a callback for each
 * frame. From then on advance() works out the time since `_startedAt` and either passes it to
 * showProgress(), which updates the rays, sand, countdown and bar, or marks the run as watched and
 * closes.
 */
#include "platform/services/overlays/Interlude.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Shape.h"
#include "platform/services/overlays/Look.h"

namespace platform {
namespace {

using namespace look;

constexpr Rectangle FRAME{50, 150, 380, 420};
constexpr Rectangle BAR{100, 482, 280, 20};
constexpr double DISC_RADIUS = 112;
constexpr double GLASS_HEIGHT = 64;  // From the neck to either end.
constexpr double RAY_DEGREES_PER_SECOND = 12;

void drawRays(Graphics& graphics) {
    graphics.beginRadialGradientFill({}, DISC_RADIUS, {{0, GLINT, 0.8}, {1, GLINT, 0.05}});
    for (int degrees = 0; degrees < 360; degrees += 30) graphics.drawArc(0, 0, DISC_RADIUS - 7, degrees, 15);
    graphics.endFill();
}

void drawGlass(Graphics& graphics) {
    graphics.lineStyle(2, INK);
    graphics.beginFill(0xE4F4FF, 0.85);
    // With a turn of 1 the path goes from the top left (-36, -64) through the neck at (-5, 0) to
    // (-36, 64) and across to (36, 64). With -1 it climbs through (5, 0) to (36, -64) and ends
    // where it began.
    graphics.moveTo(-36, -GLASS_HEIGHT);
    // The left side downwards, then the same turned half around.
    for (const double turn : {1.0, -1.0}) {
        graphics.cubicCurveTo(turn * -46, turn * -22, turn * -5, turn * -16, turn * -5, 0);
        graphics.cubicCurveTo(turn * -5, turn * 16, turn * -46, turn * 22, turn * -36, turn * GLASS_HEIGHT);
        graphics.lineTo(turn * 36, turn * GLASS_HEIGHT);
    }
    graphics.endFill();
    // The falling stream of sand is part of the still drawing, so it shows for the whole run.
    graphics.lineStyle(2.5, GOLD.dark);
    graphics.moveTo(0, 0);
    graphics.lineTo(0, GLASS_HEIGHT - 2);
}

void drawStand(Graphics& graphics) {
    graphics.lineStyle(3, 0xFFFFFF, 0.9);
    graphics.moveTo(-30, -57);
    graphics.curveTo(-32, -42, -24, -32);
    for (const double side : {-1.0, 1.0}) {
        drawPlate(graphics, {side * 47 - 4, -GLASS_HEIGHT, 8, 2 * GLASS_HEIGHT}, 3, WOOD);
        drawDisc(graphics, {side * 47, 0}, 7, GOLD);
    }
    for (const double end : {-1.0, 1.0}) {
        // At the lower end the gold spans 71 to 81 and the wood 63 to 75, so the wood, drawn
        // second, overlaps both the gold and the rim of the glass at 64.
        drawPlate(graphics, {-50, end * (GLASS_HEIGHT + 12) - 5, 100, 10}, 5, GOLD, 2);
        drawPlate(graphics, {-59, end * (GLASS_HEIGHT + 5) - 6, 118, 12}, 6, WOOD, 2);
    }
}

/// A heap of sand with its flat side at `baseAt` and its tip `height` above that; a negative height turns it over.
void drawSand(Graphics& graphics, double height, double baseAt) {
    // The absolute height keeps the light colour on top when the heap is turned over. A height of
    // -52 at base -50 puts the tip at 2, just past the neck, with the gradient running from -102
    // to 2.
    paintWith(graphics, GOLD, baseAt - std::abs(height), baseAt + std::abs(height), 0);
    graphics.moveTo(0, baseAt - height);
    graphics.cubicCurveTo(6, baseAt - height * 0.6, 33, baseAt - height * 0.5, 34, baseAt);
    graphics.lineTo(-34, baseAt);
    graphics.cubicCurveTo(-33, baseAt - height * 0.5, -6, baseAt - height * 0.6, 0, baseAt - height);
    graphics.endFill();
}

}  // namespace

Interlude::Interlude() : OverlayWindow("A Short Rest", FRAME), _startedAt(runTime()) {
    set_name("interlude");
    addHourglass({FRAME.get_center().x, 314});
    _countdown = addLabel(*this, "", {70, 442, 340, 32}, 21, PARCHMENT_TEXT);
    _bar = addNew<Shape>();
    addLabel(*this, "Leave early and the reward is lost.", {70, 514, 340, 24}, 15, PARCHMENT_TEXT);
    // This needs the rays, both heaps, the label and the bar, so it comes after they are all made.
    showProgress(0);
    _scope += Scheduler::get_instance().everyFrame([this] { advance(); });
}

void Interlude::addHourglass(Point centre) {
    const auto hourglass = addNew<Sprite>();
    hourglass->set_position(centre.x, centre.y);
    drawDisc(hourglass->get_graphics(), {}, DISC_RADIUS, GOLD, 2);
    drawDisc(hourglass->get_graphics(), {}, DISC_RADIUS - 6, BLUE);
    _rays = hourglass->addNew<Shape>();
    drawRays(_rays->get_graphics());
    drawGlass(hourglass->addNew<Shape>()->get_graphics());
    // The upper sand shrinks towards the neck and the lower grows from the floor, so those are their origins.
    _upperSand = hourglass->addNew<Shape>();
    drawSand(_upperSand->get_graphics(), -52, -50);
    _lowerSand = hourglass->addNew<Shape>();
    _lowerSand->set_y(GLASS_HEIGHT - 1);
    drawSand(_lowerSand->get_graphics(), 50, 0);
    drawStand(hourglass->addNew<Shape>()->get_graphics());
}

void Interlude::advance() {
    const double seconds = static_cast<double>(runTime() - _startedAt) / 1000;
    if (seconds < SECONDS) return showProgress(seconds);
    // Set before close(), which dispatches the event whose listeners may ask get_wasWatched().
    _watched = true;
    close();
}

void Interlude::showProgress(double seconds) {
    const double share = seconds / SECONDS;
    _rays->set_rotation(seconds * RAY_DEGREES_PER_SECOND);
    // Both heaps change in area at an even rate. The upper one scales in both directions, hence
    // the root: halfway, a scale of 0.71 leaves half its area. The lower one scales in height
    // alone, so the share serves as it is. advance() keeps the share below 1, and the root real.
    _upperSand->set_scale(std::sqrt(1 - share));
    _lowerSand->set_scaleY(share);
    // Rounding up counts from 5 to 1 and never shows 0: at 4.2 seconds, the 0.8 left reads as 1.
    _countdown->set_text(fmt::format("Your reward arrives in {}", std::ceil(SECONDS - seconds)));
    // drawBar() only adds to the graphics, so without this the bars of earlier frames would pile
    // up.
    _bar->get_graphics().clear();
    drawBar(_bar->get_graphics(), BAR, share, GREEN);
}

}  // namespace platform
