/*
 * Builds a notice around its text: the wrapped label is measured first, and its height then
 * settles the plate, the badge and the distance from the foot of the stage. The sprite is returned
 * without being added to a parent.
 */
#include "platform/services/overlays/NoticeBanner.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/services/overlays/Look.h"

namespace platform {
namespace {

constexpr double MARGIN = 10;
constexpr double WIDTH = Stage::WIDTH - 2 * MARGIN;
constexpr double TEXT_LEFT = 64;
constexpr double TEXT_WIDTH = WIDTH - TEXT_LEFT - 16;
constexpr double PADDING = 15;
constexpr double LEAST_TEXT_HEIGHT = 36;

}  // namespace

SpritePtr makeNoticeBanner(std::string_view text, bool isWarning) {
    using namespace look;
    auto banner = std::make_shared<Sprite>();
    banner->set_name("notice");
    banner->set_buttonMode(true);

    const auto label = addLabel(*banner, text, {TEXT_LEFT, PADDING}, 15, PARCHMENT, TextAlign::LEFT);
    label->set_wordWrap(true);
    // The width is set alone at first, since the height of the text depends on where it wraps.
    label->setSize(TEXT_WIDTH, std::nullopt);
    // Short text still gets room for the badge: a height of 20 becomes 36, which makes the box 66
    // high and puts the badge's centre at 33. The label then takes the same height, so that its
    // text is centred beside the badge.
    const double textHeight = std::max(label->get_textHeight(), LEAST_TEXT_HEIGHT);
    label->setSize(TEXT_WIDTH, textHeight);

    const Rectangle box{0, 0, WIDTH, textHeight + 2 * PADDING};
    const Point badge{35, box.height / 2};
    drawPlate(banner->get_graphics(), box, 13, GOLD, 2);
    drawPlate(banner->get_graphics(), inset(box, 4), 9, DARK_WOOD, 1);
    drawBadge(banner->get_graphics(), badge, 20, isWarning ? RED : BLUE);
    addLabel(*banner, isWarning ? "!" : "i", {badge.x - 15, badge.y - 15, 30, 30}, 23, PARCHMENT);
    banner->set_position(MARGIN, Stage::HEIGHT - MARGIN - box.height);
    return banner;
}

}  // namespace platform
