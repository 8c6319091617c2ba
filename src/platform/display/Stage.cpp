#include "platform/display/Stage.h"

#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Pointer.h"

namespace platform {
namespace {

/// A display object must be shared, which a singleton is not.
struct StageOwner {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

}  // namespace

Stage& Stage::get_instance() {
    return *singleton<StageOwner>().stage;
}

Stage::Stage() : _pointer(std::make_unique<Pointer>(*this)) {}

Stage::~Stage() = default;

double Stage::get_mouseX() const {
    return _pointer->get_position().x;
}

double Stage::get_mouseY() const {
    return _pointer->get_position().y;
}

void Stage::set_active(bool active) {
    if (active == std::exchange(_active, active)) return;
    dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

void Stage::startDrag(DisplayObject& object) {
    _pointer->startDrag(object);
}

void Stage::stopDrag() {
    _pointer->stopDrag();
}

void Stage::advanceFrame() {
    runGuarded([] { Scheduler::get_instance().advance(); });
    std::vector<DisplayObjectPtr> busy = std::move(_busy);
    collectFrameWork(busy);
    for (const auto& object : busy) {
        runGuarded([this, &object] {
            if (object->get_stage() != this) return;  // An earlier listener took it off.
            if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->advanceFrame();
            object->dispatchEvent(Event(Event::ENTER_FRAME));
        });
    }
    busy.clear();
    _busy = std::move(busy);
}

}  // namespace platform
