/*
 * Moves the map container in three ways that share its position: a stage drag, a speed built up by
 * held keys and applied each frame, and timed flights for zooming and centring. After init,
 * panning must be allowed before this object starts drags. The present zoom is kept here and
 * reaches the container only through a flight, so limits and flights are computed from the stored
 * value, not from the container's scale.
 */
#include "currentGame/map/PanController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "DEF.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/core/Tween.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace currentGame {
namespace {

using platform::KeyboardEvent;
using platform::MouseEvent;
using platform::Point;
using platform::Stage;

constexpr Point SCREEN_CENTER{DEF::SCREEN_WIDTH / 2.0, DEF::SCREEN_HEIGHT / 2.0};
/// The middle half of the screen, which the map should not leave.
constexpr Point VIEWPORT_SIZE{DEF::SCREEN_WIDTH / 2.0, DEF::SCREEN_HEIGHT / 2.0};
constexpr double TAP_TOLERANCE = 5;

/// Lets one axis run out, and come to rest on a whole pixel.
void coast(double& speed, double& position, bool held, const Settings& settings) {
    // With an easing factor of 2, a speed of 8 halves each frame and after ten frames is 0.0078,
    // which counts as rest. While a key is held there is no easing, since push governs the speed.
    if (std::abs(speed) < 0.01) {
        speed = 0;
        position = std::trunc(position);
    } else if (!held) {
        speed /= settings.scrollEasingFactor;
    }
}

/// Speeds one axis up in a direction, 1 or -1. A motion the other way is first braked.
void push(double& speed, double direction, const Settings& settings) {
    // With a stop speed of 2 and a scroll speed of 1, pushing 1 against -10 cuts it to -2 at once,
    // and the next frames give -1 and 0.
    const bool opposed = speed * direction < -settings.scrollStopSpeed;
    speed = opposed ? -direction * settings.scrollStopSpeed : speed + direction * settings.scrollSpeed;
}

}  // namespace

PanController& PanController::get_instance() {
    return platform::singleton<PanController>();
}

void PanController::reset() {
    // The drag and the tweens run outside this object and would go on moving the map after it is
    // gone.
    if (_dragging) Stage::get_instance().stopDrag();
    if (const Container map = _panContainer.lock()) platform::stopTweens(map.get());
    // Stays last, because it drops the very instance on which this method runs.
    platform::resetSingleton<PanController>();
}

void PanController::init(const Container& uiContainer, const Container& panContainer, double mapWidth, double mapHeight,
                         std::function<void()> clickDisabler) {
    _uiContainer = uiContainer;
    _panContainer = panContainer;
    _mapWidth = mapWidth;
    _mapHeight = mapHeight;
    _clickDisablerFunction = std::move(clickDisabler);
    _pressListener = {};

    Stage& stage = Stage::get_instance();
    // Without this, a second init would leave the old listeners in place and the map would move
    // twice per frame.
    _scope.clear();
    _scope +=
        stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [this](const auto& key) { onKeyDown(key); });
    _scope += stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, [this](const auto& key) { onKeyUp(key); });
    _scope += stage.addEventListener(platform::Event::ENTER_FRAME, [this] { update(); });
}

bool PanController::set_allowPanning(bool allow) {
    platform::trace(">>>>>>>>>>> allowPanning = {}", allow);
    if (!allow) {
        _pressListener = {};
        // Their releases will not be heard, and the map would scroll on for ever.
        _movingLeft = _movingRight = _movingUp = _movingDown = false;
    } else if (const Container ui = _uiContainer.lock(); ui && !get_allowPanning()) {
        // Reached only while nothing listens for presses on the container, so repeated calls with
        // true add no second listener.
        _pressListener =
            ui->addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](const auto& press) { startPan(press); });
    }
    return allow;
}

bool PanController::get_allowPanning() const {
    const Container ui = _uiContainer.lock();
    return ui && ui->hasEventListener(MouseEvent::MOUSE_DOWN);
}

void PanController::startPan(const MouseEvent& press) {
    const Container map = _panContainer.lock();
    if (!map) return;
    Stage& stage = Stage::get_instance();
    stage.startDrag(*map);
    _dragging = true;
    _initialPanPoint = {press.stageX, press.stageY};
    _dragScope.clear();
    // Heard on the stage, not on the UI container, so that the drag also ends when the pointer is
    // released elsewhere or leaves.
    for (const std::string_view end : {MouseEvent::MOUSE_UP, Stage::MOUSE_LEAVE}) {
        _dragScope += stage.addEventListener(end, [this](const platform::Event& event) { stopPan(event); });
    }
}

void PanController::stopPan(const platform::Event& event) {
    Stage::get_instance().stopDrag();
    _dragging = false;
    _dragScope.clear();
    // An end that is not a MouseEvent has no release point, so it ends the drag without calling
    // the click disabler. A press at (100, 100) released at (103, 104) has moved exactly 5 and is
    // still a tap.
    const auto* release = dynamic_cast<const MouseEvent*>(&event);
    if (release && _clickDisablerFunction &&
        _initialPanPoint.distance({release->stageX, release->stageY}) > TAP_TOLERANCE) {
        _clickDisablerFunction();
    }
}

void PanController::holdKey(const KeyboardEvent& event, bool held) {
    if (!get_allowPanning()) return;
    const int key = event.keyCode;
    if (key == platform::keys::LEFT || key == 'A') _movingLeft = held;
    if (key == platform::keys::UP || key == 'W') _movingUp = held;
    if (key == platform::keys::RIGHT || key == 'D') _movingRight = held;
    if (key == platform::keys::DOWN || key == 'S') _movingDown = held;
}

void PanController::update() {
    const Container map = _panContainer.lock();
    if (!map) return;
    const Settings& settings = GameState::current().get_settings();
    varesk::Vector2D& speed = _panCurrentSpeed;
    Point position{map->get_x(), map->get_y()};
    coast(speed.x, position.x, _movingLeft || _movingRight, settings);
    coast(speed.y, position.y, _movingUp || _movingDown, settings);

    // The map moves against the key, so that the view follows it.
    if (_movingLeft) push(speed.x, 1, settings);
    if (_movingDown) push(speed.y, -1, settings);
    if (_movingRight) push(speed.x, -1, settings);
    if (_movingUp) push(speed.y, 1, settings);
    // The cap applies to the whole vector, so diagonal scrolling is no faster: at a maximum of 10,
    // a speed of (10, 10) becomes about (7.07, 7.07).
    if (speed.magnitude() > settings.scrollMaxSpeed) speed.normalizeEquals().multEquals(settings.scrollMaxSpeed);
    map->set_position(position.x + speed.x, position.y + speed.y);
}

void PanController::zoomTo(double zoom) {
    // The zoom is stored even when the map container is gone.
    _zoomAmount = std::min(std::max(zoom, _minZoom), _maxZoom);
    const Container map = _panContainer.lock();
    if (!map) return;
    const platform::Sprite* parent = map->get_parent();
    // Takes the map point now under the screen's centre and flies it to that same centre,
    // expressed in the parent's coordinates because the map's position is measured there. That
    // point thus stays put while the scale changes.
    flyTo(map->globalToLocal(SCREEN_CENTER), parent ? parent->globalToLocal(SCREEN_CENTER) : SCREEN_CENTER);
}

void PanController::setZoomParams(double minimum, double maximum, double step, double current) {
    _minZoom = minimum;
    _maxZoom = maximum;
    _zoomDelta = step;
    _zoomAmount = current;
}

void PanController::goTo(Point point, double zoom) {
    if (zoom != 0) _zoomAmount = zoom;
    flyTo(point, SCREEN_CENTER);
}

void PanController::flyTo(Point mapPoint, Point target) {
    // Solves position + point * zoom = target. For a target of (400, 300), a point of (100, 50)
    // and a zoom of 2, the position is (200, 200).
    const Point position = target - mapPoint * _zoomAmount;
    if (const Container map = _panContainer.lock())
        platform::tween(map, 1).x(position.x).y(position.y).scale(_zoomAmount);
}

platform::Rectangle PanController::getLimits() const {
    // A map 1000 wide with a viewport of 400 may shift 300 either way at zoom 1, and 400 at zoom
    // 2. A map smaller than the viewport gets 0, which pins it and keeps the lower bound from
    // passing the upper one in checkBounds.
    const double across = std::max(0.0, (_mapWidth - VIEWPORT_SIZE.x / _zoomAmount) / 2);
    const double down = std::max(0.0, (_mapHeight - VIEWPORT_SIZE.y / _zoomAmount) / 2);
    return {-across, -down, 2 * across, 2 * down};
}

void PanController::checkBounds() {
    const Container map = _panContainer.lock();
    if (!map) return;
    const platform::Rectangle limits = getLimits();
    platform::tween(map, 0.5)
        .x(std::clamp(map->get_x(), limits.x, limits.get_right()))
        .y(std::clamp(map->get_y(), limits.y, limits.get_bottom()));
}

}  // namespace currentGame
