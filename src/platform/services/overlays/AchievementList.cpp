/*
 * Builds a window with one card for each achievement in a column that scrolls behind a fixed view.
 * Wheel, dragged cards and dragged thumb all end in scrollTo(), the one place that changes the
 * offset and keeps cards, thumb and visibility in step with it. The offset runs from 0 to
 * _maxOffset, which is 0 when all cards fit.
 */
#include "platform/services/overlays/AchievementList.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/services/overlays/Look.h"

namespace platform {
namespace {

using namespace look;

constexpr Rectangle FRAME{20, 56, 440, 700};
constexpr Rectangle VIEW{44, 120, 376, 612};
constexpr Rectangle TRACK{424, VIEW.y + 2, 12, VIEW.height - 4};
constexpr double LEAST_THUMB_HEIGHT = 40;
constexpr double CARD_PITCH = 64;
constexpr Rectangle CARD{2, 2, VIEW.width - 4, CARD_PITCH - 6};

void addCard(Sprite& card, const AchievementList::Entry& entry) {
    const auto& [achievement, progress] = entry;
    const bool earned = progress.earns(achievement);
    // An earned achievement is shown in full even if it was hidden.
    const bool secret = achievement.hidden && !progress.revealed && !earned;
    const Point medal{34, CARD.get_center().y - 1};
    Graphics& graphics = card.get_graphics();
    drawPlate(graphics, CARD, 10, earned ? Material{GLINT, 0xFFE49A} : FADED_PAPER);
    if (earned) {
        drawBadge(graphics, medal, 22, GREEN);
    } else {
        drawDisc(graphics, medal, 20, STONE);
    }
    drawStar(graphics, medal, 13, earned ? GOLD : Material{STONE.dark, 0x6A6780});

    addLabel(card, secret ? "A secret" : achievement.title, {66, 8, 200, 24}, 18, PARCHMENT_TEXT, TextAlign::LEFT);
    addLabel(card, secret ? "Play on to uncover it." : achievement.description, {66, 32, 296, 20}, 14, PARCHMENT_TEXT,
             TextAlign::LEFT);
    const Rectangle corner{272, 11, 92, 19};
    if (earned) {
        // A secret gets no bar, since its step count would give something away. The check on
        // totalSteps also keeps the division below from dividing by zero.
        addLabel(card, "Earned", corner, 14, 0x2A6A18, TextAlign::RIGHT);
    } else if (achievement.totalSteps > 0 && !secret) {
        drawBar(graphics, corner, static_cast<double>(progress.steps) / achievement.totalSteps, GREEN);
        addLabel(card, fmt::format("{} / {}", progress.steps, achievement.totalSteps), corner, 13, PARCHMENT);
    }
}

}  // namespace

AchievementList::AchievementList(const std::vector<Entry>& entries) : OverlayWindow("Achievements", FRAME) {
    set_name("achievements");
    const auto earned =
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.progress.earns(entry.achievement); });
    addLabel(*this, fmt::format("{} of {} earned", earned, entries.size()), {VIEW.x, 92, VIEW.width + 16, 24}, 16,
             PARCHMENT_TEXT);

    _cards = addNew<Sprite>();
    _cards->set_position(VIEW.x, VIEW.y);
    double bottom = 0;
    for (const Entry& entry : entries) {
        const auto card = _cards->addNew<Sprite>();
        card->set_y(std::exchange(bottom, bottom + CARD_PITCH));
        addCard(*card, entry);
    }
    // Twenty entries make a column of 1280, which leaves 668 to scroll in a view of 612. Nine
    // entries take 576 and leave 0. addScrollBar() needs this value, and scrollTo() needs the
    // thumb made there, so the order matters.
    _maxOffset = std::max(bottom - VIEW.height, 0.0);
    addScrollBar();
    scrollTo(0);

    _scope += addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](const MouseEvent& event) { onPress(event); });
    _scope += addEventListener<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](const MouseEvent& event) { onMove(event); });
    _scope += addEventListener<MouseEvent>(
        MouseEvent::MOUSE_WHEEL, [this](const MouseEvent& event) { scrollTo(_offset - event.delta * CARD_PITCH); });
}

void AchievementList::addScrollBar() {
    // The thumb takes the share of the track that the view takes of the column: about 291 of 608
    // for twenty entries. The minimum height applies from 146 entries on.
    const double thumbHeight = std::max(TRACK.height * VIEW.height / (VIEW.height + _maxOffset), LEAST_THUMB_HEIGHT);
    _thumbTravel = TRACK.height - thumbHeight;
    drawPlate(addNew<Shape>()->get_graphics(), TRACK, TRACK.width / 2, DARK_WOOD, 1);
    _thumb = addNew<Shape>();
    drawPlate(_thumb->get_graphics(), {TRACK.x, TRACK.y, TRACK.width, thumbHeight}, TRACK.width / 2, GOLD);
}

void AchievementList::onPress(const MouseEvent& event) {
    // On the bar, the pace turns pointer travel into offset so that the thumb keeps up with the
    // pointer. Elsewhere -1 makes the cards follow it. Without thumb travel there is nothing to
    // divide by, so that case takes -1 too.
    const bool onBar = event.stageX >= VIEW.get_right() && _thumbTravel > 0;
    _drag = Drag{event.stageY, _offset, onBar ? _maxOffset / _thumbTravel : -1};
}

void AchievementList::onMove(const MouseEvent& event) {
    // A release is noticed at the next move without the button.
    if (!event.buttonDown) _drag.reset();
    // Counted from the press rather than from the last move, so returning to the starting point
    // restores the starting offset.
    if (_drag) scrollTo(_drag->offset + _drag->pace * (event.stageY - _drag->pointerY));
}

void AchievementList::scrollTo(double offset) {
    _offset = std::clamp(offset, 0.0, _maxOffset);
    _cards->set_scrollRect(Rectangle{0, _offset, VIEW.width, VIEW.height});
    // The thumb is drawn at the track's top already, so its y is only the distance travelled.
    _thumb->set_y(_maxOffset > 0 ? _thumbTravel * _offset / _maxOffset : 0);
    // Cards out of sight are hidden, which spares drawing them.
    for (const auto& card : _cards->get_children()) {
        // At offset 100 the card at 0 is hidden, those from 64 to 704 show, and the one at 768 is
        // hidden.
        card->set_visible(card->get_y() + CARD_PITCH > _offset && card->get_y() < _offset + VIEW.height);
    }
}

}  // namespace platform
