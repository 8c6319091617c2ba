/*
 * Draws the shared parts of the overlays onto whatever graphics the caller passes, and keeps no
 * state of its own. Plates, discs and stars each open their fill with paintWith(), trace an
 * outline and end the fill; badges and bars are built by layering those parts, so the order of
 * their calls decides what covers what.
 */
#include "platform/services/overlays/Look.h"

#include <algorithm>
#include <numbers>

#include "platform/assets/Fonts.h"

namespace platform::look {

Rectangle inset(const Rectangle& box, double margin) {
    return {box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
}

// The fill is left open: the caller traces the outline and must call endFill() itself.
void paintWith(Graphics& graphics, Material material, double top, double bottom, double line) {
    graphics.lineStyle(line, INK);
    graphics.beginLinearGradientFill({0, top}, {0, bottom}, {{0, material.light}, {1, material.dark}});
}

void drawPlate(Graphics& graphics, const Rectangle& box, double radius, Material material, double line) {
    paintWith(graphics, material, box.y, box.get_bottom(), line);
    graphics.drawRoundRect(box.x, box.y, box.width, box.height, radius);
    graphics.endFill();
}

void drawDisc(Graphics& graphics, Point centre, double radius, Material material, double line) {
    paintWith(graphics, material, centre.y - radius, centre.y + radius, line);
    graphics.drawCircle(centre.x, centre.y, radius);
    graphics.endFill();
}

void drawBadge(Graphics& graphics, Point centre, double radius, Material enamel) {
    // From the back: a dark disc 2 lower as a shadow, the gold rim, the enamel that leaves 4 of
    // the rim showing, and a glint.
    drawDisc(graphics, centre + Point{0, 2}, radius, DARK_WOOD, 2);
    drawDisc(graphics, centre, radius, GOLD, 2);
    drawDisc(graphics, centre, radius - 4, enamel, 1);
    graphics.lineStyle(1.5, GLINT, 0.6);
    graphics.drawArc(centre.x, centre.y, radius - 7, 285, 55);
}

void drawStar(Graphics& graphics, Point centre, double radius, Material material) {
    paintWith(graphics, material, centre.y - radius, centre.y + radius, 1);
    graphics.moveTo(centre.x, centre.y - radius);
    // Ten corners lie 36 degrees apart, clockwise from the tip that moveTo() set; the even ones
    // are tips and the odd ones notches. For a radius of 10, corner 1 has a reach of 4.8 and lies
    // 2.8 right of the centre and 3.9 above it.
    for (int corner = 1; corner < 10; ++corner) {
        const double angle = corner * std::numbers::pi / 5;
        const double reach = corner % 2 == 0 ? radius : radius * 0.48;
        graphics.lineTo(centre.x + reach * std::sin(angle), centre.y - reach * std::cos(angle));
    }
    graphics.endFill();
}

void drawBar(Graphics& graphics, const Rectangle& box, double share, Material material) {
    drawPlate(graphics, box, box.height / 2, DARK_WOOD);
    if (share <= 0) return;
    Rectangle filled = inset(box, 2);
    // The filling is never narrower than it is high, so its round ends keep their shape. In a box
    // of 280 by 20 it has 276 by 16 to fill: a share of 0.5 gives 138, while 0.01 gives 16 rather
    // than 2.76. A share above 1 counts as 1.
    filled.width = std::max(filled.height, filled.width * std::min(share, 1.0));
    drawPlate(graphics, filled, filled.height / 2, material, 0);
}

std::shared_ptr<TextField> addLabel(Sprite& parent, std::string_view text, const Rectangle& box, double pixels,
                                    std::uint32_t color, TextAlign align) {
    auto label = parent.addNew<TextField>(text, TextFormat{.size = pixels / Fonts::getFont("")->sizeFactor,
                                                           .color = color,
                                                           .align = align,
                                                           .verticalAlign = VerticalAlign::MIDDLE});
    label->set_position(box.x, box.y);
    label->setSize(box.width, box.height);
    return label;
}

}  // namespace platform::look
