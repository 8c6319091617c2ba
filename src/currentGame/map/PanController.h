#pragma once

#include <functional>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/core/Scope.h"
#include "platform/core/ScopedHandle.h"
#include "varesk/utils/Vector2D.h"

namespace platform {
class DisplayObject;
class Event;
class KeyboardEvent;
class MouseEvent;
}  // namespace platform

namespace currentGame {

/// The camera of a battle: it moves and scales the container of the map by keys, drags, zoom steps and flights.
/// It holds its two containers weakly, and moves nothing while it has none.
class PanController {
public:
    using Container = std::shared_ptr<platform::DisplayObject>;

    static PanController& get_instance();
    /// Lets go of everything and drops the instance.
    void reset();

    /// A press on `uiContainer` starts a drag of `panContainer`, once panning is allowed. `clickDisabler` hears of a
    /// drag that went so far that the click after it is no tap.
    void init(const Container& uiContainer, const Container& panContainer, double mapWidth, double mapHeight,
              std::function<void()> clickDisabler = {});
    /// Switches drags and keys on or off; switching off also lets go of the keys that are held.
    bool set_allowPanning(bool allow);
    /// True while anyone at all listens for presses on the UI container.
    bool get_allowPanning() const;

    /// Zooms about the middle of the screen, within the range.
    void zoomTo(double zoom);
    void zoomIn() { zoomTo(_zoomAmount + _zoomDelta); }
    void zoomOut() { zoomTo(_zoomAmount - _zoomDelta); }
    bool canZoomIn() const { return _zoomAmount < _maxZoom; }
    bool canZoomOut() const { return _zoomAmount > _minZoom; }
    void setZoomParams(double minimum, double maximum, double step, double current);
    /// Flies a point of the map to the middle of the screen. A zoom of 0 keeps the present one; no other is clamped.
    void goTo(platform::Point point, double zoom = 0);

    /// The positions that the pan container should keep to at the present zoom. Only `checkBounds` applies them.
    platform::Rectangle getLimits() const;
    void checkBounds();

private:
    void startPan(const platform::MouseEvent& press);
    void stopPan(const platform::Event& event);
    void onKeyDown(const platform::KeyboardEvent& event) { holdKey(event, true); }
    void onKeyUp(const platform::KeyboardEvent& event) { holdKey(event, false); }
    void holdKey(const platform::KeyboardEvent& event, bool held);
    void update();
    void flyTo(platform::Point mapPoint, platform::Point target);

    double _zoomAmount = 1, _zoomDelta = 0.25, _minZoom = 1, _maxZoom = 2;
    double _mapWidth = 0, _mapHeight = 0;
    std::weak_ptr<platform::DisplayObject> _uiContainer, _panContainer;
    /// Pixels a frame.
    varesk::Vector2D _panCurrentSpeed;
    bool _movingLeft = false, _movingRight = false, _movingUp = false, _movingDown = false;
    varesk::Vector2D _initialPanPoint;
    bool _dragging = false;
    std::function<void()> _clickDisablerFunction;
    platform::ScopedHandle _pressListener;
    platform::Scope _dragScope, _scope;
};

}  // namespace currentGame
