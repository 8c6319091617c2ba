/*
 * Keeps a display object's place and answers where it lies, what it covers and how it is painted.
 * The matrix is the truth that drawing and measuring use; scale and rotation are a second view of
 * it, derived when needed and written back by their setters. Subclasses supply the content through
 * measure, covers and paintContent, and the code here adds the scroll rectangle, the walk up the
 * parents and the snapping to whole pixels. Objects with work on each frame also enter themselves
 * on their stage's list.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/OpaqueCover.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

/// The scale at which a side of `natural` length is `wanted` long, keeping a mirrored object mirrored.
double scaleFor(double wanted, double natural, double present) {
    // Content 50 long that should be 100 gets scale 2, or -2 if it is mirrored now. Without a
    // natural length no scale could reach the goal, so the present one stays.
    return natural > 0 ? std::copysign(wanted / natural, present) : present;
}

// Rounds the edges and not the size, so areas that share an edge still meet. From 0.4 with width
// 10.2 the edges become 0 and 11, so the width is 11.
Rectangle roundedEdges(const Rectangle& area) {
    const double left = std::round(area.x), top = std::round(area.y);
    return {left, top, std::round(area.get_right()) - left, std::round(area.get_bottom()) - top};
}

}  // namespace

std::string DisplayObject::toString() const {
    const std::string above = _parent ? _parent->toString() : "";
    return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

void DisplayObject::set_position(double x, double y) {
    set_x(x);
    set_y(y);
}

DisplayObject::Pose& DisplayObject::pose() const {
    if (!_pose) {
        // A mirrored matrix reads as a negative vertical scale.
        const double flip = _matrix.a * _matrix.d < _matrix.b * _matrix.c ? -1 : 1;
        // The matrix 1, 0, 0, -1 gives scales 1 and -1 with both angles 0. A mirroring from left
        // to right, -1, 0, 0, 1, reads instead as scales 1 and -1 with both angles at 180 degrees.
        _pose = Pose{std::hypot(_matrix.a, _matrix.b), flip * std::hypot(_matrix.c, _matrix.d),
                     std::atan2(_matrix.b, _matrix.a), std::atan2(-flip * _matrix.c, flip * _matrix.d)};
    }
    return *_pose;
}

// Needs _pose to be filled, which the setters ensure by calling pose() first. The position is left
// alone. As the pose is kept, an object scaled to 0 and back regains its angle, which the zeroed
// matrix could not tell.
void DisplayObject::applyPose() {
    _matrix.a = _pose->scaleX * std::cos(_pose->angleX);
    _matrix.b = _pose->scaleX * std::sin(_pose->angleX);
    _matrix.c = -_pose->scaleY * std::sin(_pose->angleY);
    _matrix.d = _pose->scaleY * std::cos(_pose->angleY);
}

double DisplayObject::get_scaleX() const {
    return pose().scaleX;
}

void DisplayObject::set_scaleX(double scale) {
    pose().scaleX = scale;
    applyPose();
}

double DisplayObject::get_scaleY() const {
    return pose().scaleY;
}

void DisplayObject::set_scaleY(double scale) {
    pose().scaleY = scale;
    applyPose();
}

void DisplayObject::set_scale(double scale) {
    set_scaleX(scale);
    set_scaleY(scale);
}

double DisplayObject::get_rotation() const {
    return pose().angleX / RADIANS_PER_DEGREE;
}

void DisplayObject::set_rotation(double degrees) {
    Pose& now = pose();
    // Turning both axes by the same amount keeps a skewed object skewed: angles of 10 and 25
    // degrees become 40 and 55 when the rotation is set to 40.
    const double skew = now.angleY - now.angleX;
    now.angleX = degrees * RADIANS_PER_DEGREE;
    now.angleY = now.angleX + skew;
    applyPose();
}

void DisplayObject::set_matrix(const Matrix& matrix) {
    _matrix = matrix;
    // A pose left over from the old matrix would overwrite the new one at the next set_scaleX or
    // set_rotation.
    _pose.reset();
}

double DisplayObject::get_width() const {
    return measureClipped(get_contentMatrix()).value_or(Rectangle{}).width;
}

void DisplayObject::set_width(double width) {
    // The bounds in the object's own space leave out its present scale, so the result does not
    // build on earlier calls.
    set_scaleX(scaleFor(width, getBounds(*this).width, get_scaleX()));
}

double DisplayObject::get_height() const {
    return measureClipped(get_contentMatrix()).value_or(Rectangle{}).height;
}

void DisplayObject::set_height(double height) {
    set_scaleY(scaleFor(height, getBounds(*this).height, get_scaleY()));
}

bool DisplayObject::isShowing() const {
    if (!_visible || !_inFrame || get_alpha() <= 0) return false;
    // The topmost object has no parent, so it shows only if it is itself a stage. A detached tree
    // ends in false here.
    return _parent ? _parent->isShowing() : get_stage() != nullptr;
}

Stage* DisplayObject::get_stage() const {
    auto* root = const_cast<DisplayObject*>(this);
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

Matrix DisplayObject::get_contentMatrix() const {
    // Must come before _matrix is read, since it may lay the object out anew.
    settle();
    return _scrollRect ? Matrix{1, 0, 0, 1, -_scrollRect->x, -_scrollRect->y}.then(_matrix) : _matrix;
}

Matrix DisplayObject::get_concatenatedMatrix() const {
    // The parent first, since settling it may move this object.
    const Matrix outer = _parent ? _parent->get_concatenatedMatrix() : Matrix{};
    return get_contentMatrix().then(outer);
}

Point DisplayObject::localToGlobal(Point local) const {
    return get_concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return get_concatenatedMatrix().inverted().transformPoint(global);
}

Rectangle DisplayObject::getBounds(const DisplayObject& space) const {
    // Going straight up keeps the result exact, and usable while an ancestor is scaled to nothing.
    Matrix transform;
    // Ends as null if `space` is not this object or an ancestor. The transform then leads to
    // global coordinates, and the inverse of the other object's matrix leads down into its space.
    // For `space` equal to this object the loop does not run and the transform stays the identity.
    const DisplayObject* reached = this;
    for (; reached && reached != &space; reached = reached->_parent) {
        transform = transform.then(reached->get_contentMatrix());
    }
    if (!reached) transform = transform.then(space.get_concatenatedMatrix().inverted());
    // Without content the result is an empty rectangle at the point where the object's origin
    // lands.
    return measureClipped(transform).value_or(Rectangle{transform.tx, transform.ty, 0, 0});
}

Rectangle DisplayObject::getContentBounds() const {
    return measure({}).value_or(Rectangle{});
}

std::optional<Rectangle> DisplayObject::measureClipped(const Matrix& transform) const {
    // The scroll rectangle counts in full, even where the content does not fill it.
    return _scrollRect ? transform.transformBounds(*_scrollRect) : measure(transform);
}

bool DisplayObject::coversClipped(Point local) const {
    return (!_scrollRect || _scrollRect->contains(local)) && covers(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool byShape) const {
    const auto bounds = measureClipped(get_concatenatedMatrix());
    const Point point{stageX, stageY};
    // The box is tested in stage coordinates first; only a hit there pays for the inverted matrix
    // and the test of the content.
    return bounds && bounds->contains(point) && (!byShape || coversClipped(globalToLocal(point)));
}

void DisplayObject::paint(Painter& painter, const PaintState& state) const {
    if (!_scrollRect && !_cacheAsBitmap) return paintContent(painter, state);

    // On whole pixels, pictures scroll in step with the texts on them.
    PaintState snapped = state;
    snapped.matrix.tx = std::round(state.matrix.tx);
    snapped.matrix.ty = std::round(state.matrix.ty);
    if (!_scrollRect) return paintContent(painter, snapped);

    // Taken from the unrounded matrix, as the edges are rounded on their own. Each clip pushed
    // here must be popped after the content, or it would also cut what is painted next.
    const Rectangle clip = roundedEdges(state.matrix.transformBounds(*_scrollRect));
    painter.pushClip(clip);
    if (state.covers) state.covers->pushClip(clip);
    paintContent(painter, snapped);
    if (state.covers) state.covers->popClip();
    painter.popClip();
}

std::shared_ptr<EventDispatcher> DisplayObject::get_bubbleParent() const {
    // Locking the weak pointer gives null for a parent that no shared_ptr holds any more, where
    // shared_from_this would throw.
    return _parent ? _parent->weak_from_this().lock() : nullptr;
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type == Event::ENTER_FRAME) listForFrames();
}

void DisplayObject::listForFrames() {
    Stage* stage = get_stage();
    // In a constructor no shared_ptr owns the object yet, so there is nothing to list; broadcast
    // catches up when the object reaches the stage.
    if (!stage || _listedForFramesOn == stage || weak_from_this().expired()) return;
    _listedForFramesOn = stage;
    stage->_framed.push_back(weak_from_this());
}

void DisplayObject::broadcast(std::string_view type) {
    // Catches listeners added while the object was off the stage, when listForFrames found no
    // stage to list it on.
    if (type == Event::ADDED_TO_STAGE && hasFrameWork()) listForFrames();
    dispatchEvent(Event(type));
}

}  // namespace platform
