/*
 * Drives the display list from its root: frames, painting, activity and the pointer. A frame runs
 * the scheduler, gathers turns from `_framed`, sends `ENTER_FRAME`, then advances the clips.
 * Painting carries a bet from one call to the next: each pass notes the lowest cover it found, and
 * the next may skip what lies beneath. Positions and drags are handed to `Pointer`.
 */
#include "platform/display/Stage.h"

#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Painter.h"
#include "platform/display/Pointer.h"

namespace platform {
namespace {

/// A display object must be shared, which a singleton is not.
struct StageOwner {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

/// Whether `first` comes before `second` in a painting of the stage that holds both.
bool paintsBefore(const DisplayObject& first, const DisplayObject& second) {
    const auto depthOf = [](const DisplayObject* object) {
        int depth = 0;
        for (; object->get_parent(); object = object->get_parent()) ++depth;
        return depth;
    };
    const DisplayObject *early = &first, *late = &second;
    int earlyDepth = depthOf(early), lateDepth = depthOf(late);
    for (; earlyDepth > lateDepth; --earlyDepth) early = early->get_parent();
    for (; lateDepth > earlyDepth; --lateDepth) late = late->get_parent();
    // A container comes before all that it holds.
    if (early == late) return depthOf(&first) < depthOf(&second);
    while (early->get_parent() != late->get_parent()) {
        early = early->get_parent();
        late = late->get_parent();
    }
    return early->get_parent()->getChildIndex(*early) < late->get_parent()->getChildIndex(*late);
}

}  // namespace

Stage& Stage::get_instance() {
    return *singleton<StageOwner>().stage;
}

// `Pointer` just stores the reference, so a stage still under construction is enough.
Stage::Stage() : _pointer(std::make_unique<Pointer>(*this)) {}

Stage::~Stage() = default;

double Stage::get_mouseX() const {
    return _pointer->get_position().x;
}

double Stage::get_mouseY() const {
    return _pointer->get_position().y;
}

void Stage::set_active(bool active) {
    // The new state is stored before the event goes out, so listeners read it, and a repeated
    // value sends nothing.
    if (active == std::exchange(_active, active)) return;
    dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

void Stage::end() {
    // Set directly, because `set_active(false)` would send nothing from the background.
    _active = false;
    dispatchEvent(Event(Event::DEACTIVATE));
}

void Stage::startDrag(DisplayObject& object) {
    _pointer->startDrag(object);
}

void Stage::stopDrag() {
    _pointer->stopDrag();
}

bool Stage::paintShown(Painter& painter, const Matrix& toOutput, const Rectangle& area) {
    const auto lowest = _leavesOutCovered ? _lowestCover.lock() : nullptr;
    // A cover that was destroyed or left the stage since the last painting can hide nothing, so
    // all is painted.
    const bool leavesOut = lowest && lowest->get_stage() == this;
    _cover.begin(area, leavesOut ? lowest.get() : nullptr);
    paint(painter, {toOutput, {}, &_cover});
    const DisplayObject* found = _cover.finish();
    _lowestCover = found ? found->weak_from_this() : std::weak_ptr<const DisplayObject>();
    _leftOutCovered = leavesOut && found;
    // False means that something was left out and no cover was found. `_lowestCover` is then
    // empty, so the next call leaves out nothing.
    return found || !leavesOut;
}

void Stage::takeTurns(std::vector<DisplayObjectPtr>& listening, std::vector<DisplayObjectPtr>& playing) {
    // Closes gaps in place: of A, a dead entry and C, C moves to slot 1, `kept` ends at 2 and the
    // rest is cut off.
    std::size_t kept = 0;
    for (auto& entry : _framed) {
        const DisplayObjectPtr object = entry.lock();
        if (!object || object->get_stage() != this || !object->hasFrameWork()) {
            // A mark that names another stage is left alone.
            if (object && object->_listedForFramesOn == this) object->_listedForFramesOn = nullptr;
            continue;
        }
        if (object->hasEventListener(Event::ENTER_FRAME)) listening.push_back(object);
        // A playing clip that also listens goes into both lists and gets both turns.
        if (const auto* clip = dynamic_cast<const MovieClip*>(object.get()); clip && clip->get_isPlaying()) {
            playing.push_back(object);
        }
        if (&_framed[kept] != &entry) _framed[kept] = std::move(entry);
        ++kept;
    }
    _framed.resize(kept);
    std::ranges::sort(listening, [](const DisplayObjectPtr& first, const DisplayObjectPtr& second) {
        return paintsBefore(*first, *second);
    });
}

void Stage::advanceFrame() {
    runGuarded([] { Scheduler::get_instance().advance(); });
    // Held as locals, so a frame started from within a listener cannot disturb the lists being
    // walked.
    std::vector<DisplayObjectPtr> listening = std::move(_listening), playing = std::move(_playing);
    takeTurns(listening, playing);
    // Each is held until the frame ends, and is passed over once an earlier turn took it off the stage.
    for (const auto& object : listening) {
        runGuarded([this, &object] {
            if (object->get_stage() == this) object->dispatchEvent(Event(Event::ENTER_FRAME));
        });
    }
    for (const auto& object : playing) {
        runGuarded([this, &object] {
            // The cast holds because `takeTurns` puts nothing but movie clips into `playing`.
            if (object->get_stage() == this) static_cast<MovieClip&>(*object).advanceFrame();
        });
    }
    // Emptied before they are handed back, or the stage would keep removed objects alive between
    // frames.
    listening.clear();
    playing.clear();
    _listening = std::move(listening);
    _playing = std::move(playing);
}

}  // namespace platform
