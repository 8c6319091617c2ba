#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"

namespace platform {

class Painter;
class Sprite;
class Stage;
struct PaintState;

/// A node of the display list. Always made with `std::make_shared`; a parent owns its children.
/// Lengths are logical pixels, and "global" means the stage's coordinates. It hears `Event::ADDED_TO_STAGE`,
/// `Event::REMOVED_FROM_STAGE` and, while on the stage, `Event::ENTER_FRAME`.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    const std::string& get_name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    /// The names from the top of the tree down to this object, for error messages.
    std::string toString() const;

    double get_x() const {
        settle();
        return _matrix.tx;
    }
    void set_x(double x) { _matrix.tx = x; }
    double get_y() const {
        settle();
        return _matrix.ty;
    }
    void set_y(double y) { _matrix.ty = y; }
    void set_position(double x, double y);
    double get_scaleX() const;
    void set_scaleX(double scale);
    double get_scaleY() const;
    void set_scaleY(double scale);
    void set_scale(double scale);
    /// Degrees, clockwise.
    double get_rotation() const;
    void set_rotation(double degrees);
    const Matrix& get_matrix() const { return _matrix; }
    void set_matrix(const Matrix& matrix);

    /// The size of the bounds in the parent's coordinates. Setting it scales the object.
    virtual double get_width() const;
    virtual void set_width(double width);
    virtual double get_height() const;
    virtual void set_height(double height);

    /// The colour transform's alpha multiplier.
    double get_alpha() const { return _color.alphaMultiplier; }
    void set_alpha(double alpha) { _color.alphaMultiplier = alpha; }
    const ColorTransform& get_colorTransform() const { return _color; }
    void set_colorTransform(const ColorTransform& color) { _color = color; }
    bool get_visible() const { return _visible; }
    virtual void set_visible(bool visible) { _visible = visible; }
    /// False while the current frame of the clip that holds the object leaves it out.
    bool get_inFrame() const { return _inFrame; }
    void set_inFrame(bool inFrame) { _inFrame = inFrame; }
    /// Whether it is on the stage with nothing on the way up hidden or fully transparent.
    bool isShowing() const;

    /// Shows only this part of the content, moved so that the rectangle's corner lies at the object's position.
    const std::optional<Rectangle>& get_scrollRect() const { return _scrollRect; }
    void set_scrollRect(const std::optional<Rectangle>& rectangle) { _scrollRect = rectangle; }
    /// Shapes and texts are always drawn from cached pictures; this also keeps the object on whole output pixels.
    bool get_cacheAsBitmap() const { return _cacheAsBitmap; }
    void set_cacheAsBitmap(bool cache) { _cacheAsBitmap = cache; }

    /// With mouse input off, the pointer passes through to what lies beneath.
    bool get_mouseEnabled() const { return _mouseEnabled; }
    void set_mouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// Shows the hand cursor over the object and its children.
    bool get_buttonMode() const { return _buttonMode; }
    void set_buttonMode(bool buttonMode) { _buttonMode = buttonMode; }

    Sprite* get_parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* get_stage() const;
    /// Does nothing without a parent.
    void removeFromParent();

    /// From the object's own coordinates to its parent's: the matrix, after the scroll rectangle's shift.
    Matrix get_contentMatrix() const;
    Matrix get_concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// The bounds in the coordinates of `space`, limited by the scroll rectangle. Invisible children count.
    Rectangle getBounds(const DisplayObject& space) const;
    /// The bounds in the object's own coordinates, not limited by its own scroll rectangle.
    Rectangle getContentBounds() const;
    /// Whether a stage point lies in the bounding box or, with `byShape`, on something drawn.
    bool hitTestPoint(double stageX, double stageY, bool byShape = false) const;

    /// Draws the object and all below it; `state` leads from its own coordinates to the output.
    void paint(Painter& painter, const PaintState& state) const;

    /// This as a `T`, or null when it is something else.
    template <class T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    DisplayObject() = default;

    std::shared_ptr<EventDispatcher> get_bubbleParent() const override;
    void onListenerAdded(std::string_view type) override;
    /// Whether a frame has work for it while it is on the stage: it hears `Event::ENTER_FRAME`, or it is a clip
    /// that plays.
    virtual bool hasFrameWork() const { return hasEventListener(Event::ENTER_FRAME); }
    /// Puts it on the list of its stage that frames work through, unless it is there or on no stage. The stage drops
    /// it again once it has no work or has left.
    void listForFrames();
    /// Sends `type` to this object and all below it.
    virtual void broadcast(std::string_view type);

    /// Called before the object's place is read, for one that is laid out on demand.
    virtual void settle() const {}
    /// The box around the content after `transform`; none when there is no content.
    virtual std::optional<Rectangle> measure(const Matrix& transform) const = 0;
    /// Whether a point in the object's own coordinates lies on its content.
    virtual bool covers(Point local) const = 0;
    virtual void paintContent(Painter& painter, const PaintState& state) const = 0;

private:
    friend class Sprite;
    friend class Stage;

    /// The matrix in the terms that the accessors use.
    struct Pose {
        double scaleX = 1, scaleY = 1, angleX = 0, angleY = 0;
    };

    Pose& pose() const;
    void applyPose();
    std::optional<Rectangle> measureClipped(const Matrix& transform) const;
    bool coversClipped(Point local) const;

    Matrix _matrix;
    mutable std::optional<Pose> _pose = Pose{};  // Worked out on demand, as animations set only the matrix.
    ColorTransform _color;
    std::optional<Rectangle> _scrollRect;
    std::string _name;
    Sprite* _parent = nullptr;
    Stage* _listedForFramesOn = nullptr;
    bool _visible = true, _inFrame = true, _cacheAsBitmap = false, _mouseEnabled = true, _buttonMode = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
