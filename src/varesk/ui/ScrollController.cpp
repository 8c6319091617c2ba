/*
 * Scrolls a sprite vertically by moving its scroll rectangle. A transparent touch area over the
 * target takes the pointer: drags, flings and the wheel all change `_viewPort.y`, which
 * `updateScrollRect` limits and applies, and a tap is passed on to what lies beneath.
 */
#include "varesk/ui/ScrollController.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Trace.h"
#include "platform/core/Tween.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/VirtualPointer.h"
#include "varesk/utils/PointUtils.h"

namespace varesk {
namespace {

using platform::MouseEvent;

/// A press that moves further than the root of this is a drag.
constexpr double TAP_DISTANCE_SQUARED = 10;
/// A fling goes this many times as far as the drag, and takes this many times as long.
constexpr double FLING_FACTOR = 2.5;
constexpr double WHEEL_STEP = 48;

}  // namespace

// The target must already have a parent, since the touch area is added there, above the target.
ScrollController::ScrollController(platform::SpritePtr target, const platform::Rectangle& viewPort)
    : _target(std::move(target)), _touchArea(_target->get_parent()->addNew<platform::Sprite>()), _viewPort(viewPort) {
    _target->set_scrollRect(_viewPort);
    _touchArea->set_position(_target->get_x(), _target->get_y());
    platform::Graphics& graphics = _touchArea->get_graphics();
    graphics.beginFill(0, 0);
    graphics.drawRect(viewPort.x, viewPort.y, viewPort.width, viewPort.height);
    graphics.endFill();

    const auto listen = [this](std::string_view type, void (ScrollController::*handler)(const MouseEvent&)) {
        _scope += _touchArea->addEventListener<MouseEvent>(
            type, [this, handler](const MouseEvent& event) { (this->*handler)(event); });
    };
    listen(MouseEvent::MOUSE_DOWN, &ScrollController::onDown);
    listen(MouseEvent::MOUSE_MOVE, &ScrollController::onMove);
    listen(MouseEvent::MOUSE_UP, &ScrollController::onUp);
    listen(MouseEvent::MOUSE_OUT, &ScrollController::onUp);
    listen(MouseEvent::CLICK, &ScrollController::onClick);
    listen(MouseEvent::MOUSE_WHEEL, &ScrollController::onWheel);
}

void ScrollController::updateScrollRect() {
    // With content 500 high and a view of 200, y stays within 0 to 300. Content of 150 would give
    // a limit of -50, which the outer `max` turns into 0.
    _viewPort.y = std::max(0.0, std::min(_viewPort.y, getFullBounds(*_target).height - _viewPort.height));
    _target->set_scrollRect(_viewPort);
}

void ScrollController::destroy() {
    _scope.clear();
    _touchArea->removeFromParent();
}

void ScrollController::onDown(const MouseEvent& event) {
    // A press catches a running fling, which would otherwise go on changing the position under the
    // finger.
    platform::stopTweens(&_viewPort.y);
    _isDown = true;
    _downFrom = {event.stageX, event.stageY};
    _initialY = _viewPort.y;
    _initialTime = platform::runTime();
}

void ScrollController::onMove(const MouseEvent& event) {
    if (!_isDown) return;
    // Counted from the press and not from the last move, so limiting at an edge adds up no error.
    _viewPort.y = _initialY - (event.stageY - _downFrom.y);
    updateScrollRect();
}

void ScrollController::onUp(const MouseEvent& event) {
    // Leaving the area ends a drag as a release does; the exchange lets only the first of the two
    // start a fling.
    if (!std::exchange(_isDown, false) || !hasDragged(event)) return;
    const double seconds = static_cast<double>(platform::runTime() - _initialTime) / 1000 * FLING_FACTOR;
    const double distance = event.stageY - _downFrom.y;
    // A drag from 300 up to 200 in 200 ms, begun at y 50, gives a distance of -100, a goal of 300
    // and 0.5 seconds. A goal beyond the content is limited at each update.
    const double goal = _initialY - distance * FLING_FACTOR;
    platform::trace("Tween: {} - {} / {}", seconds, distance, goal);
    platform::tween(_scope, seconds).value(_viewPort.y, goal).onUpdate([this] { updateScrollRect(); });
}

void ScrollController::onClick(const MouseEvent& event) {
    if (hasDragged(event)) return;
    platform::VirtualPointer pointer(platform::Stage::get_instance(), event.stageX, event.stageY);
    // Without this the click would land on the touch area again and come back here.
    pointer.ignore(*_touchArea);
    pointer.click();
}

void ScrollController::onWheel(const MouseEvent& event) {
    platform::stopTweens(&_viewPort.y);
    // From y 100 a delta of 1 gives 52, and a delta of 3 gives -44, which is then limited to 0.
    _viewPort.y -= event.delta * WHEEL_STEP;
    updateScrollRect();
}

bool ScrollController::hasDragged(const MouseEvent& event) const {
    // Compares squares: a move of 3 by 1 gives 10 and is still a tap, 3 by 2 gives 13 and is a
    // drag.
    return PointUtils::distanceSqr({event.stageX, event.stageY}, _downFrom) > TAP_DISTANCE_SQUARED;
}

}  // namespace varesk
