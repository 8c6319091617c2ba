/*
 * Drives the stage as a player would: input goes to the stage's pointer or in as events, and
 * step() moves the virtual clock and runs the frames. Lookups walk the display tree afresh at each
 * call and list it bottom to top, so the last match is the topmost. Taps by name or text go
 * through the same lookups and end in a press and a release at a point.
 */
#include "support/StageDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/Window.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Pointer.h"

namespace support {

using namespace platform;

namespace {

/// Adds what shows at and below `object`, bottom to top.
void collectShowing(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& found) {
    // A hidden, out-of-frame or fully transparent object takes everything below it out of the list
    // too.
    if (!object->get_visible() || !object->get_inFrame() || object->get_alpha() <= 0) return;
    found.push_back(object);
    if (const auto* sprite = dynamic_cast<Sprite*>(object.get())) {
        for (const auto& child : sprite->get_children()) collectShowing(child, found);
    }
}

std::vector<DisplayObjectPtr> showingIn(DisplayObject& root) {
    std::vector<DisplayObjectPtr> found;
    collectShowing(root.shared_from_this(), found);
    return found;
}

/// The part of the object's box that lies on the stage and inside every scroll rectangle above it.
Rectangle exposedPartOf(const DisplayObject& object) {
    const Stage& stage = StageDriver::stage();
    // Comes out empty when the object lies off the stage or is scrolled out of view.
    Rectangle area = object.getBounds(stage).intersection({0, 0, Stage::WIDTH, Stage::HEIGHT});
    for (const Sprite* above = object.get_parent(); above; above = above->get_parent()) {
        if (above->get_scrollRect()) area = area.intersection(above->getBounds(stage));
    }
    return area;
}

// Compares names from the last to the first while climbing the parents, and skips parents that do
// not match. For "card/buyButton" the object itself must be buyButton, and card may be any of its
// ancestors.
bool matches(const DisplayObject& object, const std::vector<std::string>& names) {
    if (object.get_name() != names.back()) return false;
    auto wanted = std::next(names.rbegin());
    for (const Sprite* above = object.get_parent(); above && wanted != names.rend(); above = above->get_parent()) {
        if (above->get_name() == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

// Rounds up, so that at least the whole time passes: 0.2 seconds at 61 frames a second are 12.2,
// hence 13 frames.
int framesIn(double seconds) {
    return toInt(std::ceil(seconds * Stage::FRAME_RATE));
}

}  // namespace

StageDriver::StageDriver()
    : _errorListener(listenToUncaughtErrors(
          [](const std::exception& error) { ADD_FAILURE() << "An error escaped a frame: " << error.what(); })) {}

// Defined here because the header only declares Window, and deleting one takes its full type.
StageDriver::~StageDriver() = default;

void StageDriver::useFixtures(std::string_view folder) {
    Assets::get_instance().addRoot(std::filesystem::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures" / folder);
}

void StageDriver::step(int frames) {
    // `_frames` runs on from call to call, so the rounding evens out however the frames are split
    // among calls. The first three last 16, 16 and 17 milliseconds.
    for (int frame = 0; frame < frames; ++frame, ++_frames) {
        // Whole milliseconds that add up to a second every 61 frames.
        Clock::get_instance().advance((_frames + 1) * 1000 / Stage::FRAME_RATE - _frames * 1000 / Stage::FRAME_RATE);
        runFrame();
    }
    stage().get_pointer().refresh();
}

void StageDriver::runFor(double seconds) {
    step(framesIn(seconds));
}

bool StageDriver::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still tested once.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void StageDriver::moveTo(Point point) {
    stage().get_pointer().moveTo(point);
}

void StageDriver::press(Point point) {
    stage().get_pointer().press(point);
}

void StageDriver::release(Point point) {
    stage().get_pointer().release(point);
}

void StageDriver::tap(Point point) {
    press(point);
    release(point);
    step();
}

void StageDriver::tap(const DisplayObject& object) {
    // Without this check centreOf() would fall back to the middle of the whole box, and the tap
    // would land where the object cannot be seen.
    if (!object.get_stage() || exposedPartOf(object).isEmpty()) throw Error("{} is out of reach", object.toString());
    tap(centreOf(object));
}

void StageDriver::tap(std::string_view path) {
    tap(*get(path));
}

void StageDriver::tapText(std::string_view fragment) {
    const auto field = findText(fragment);
    if (!field) throw Error("no text holds \"{}\"; there are: {}", fragment, join(texts(), " | "));
    tap(*field);
}

void StageDriver::drag(Point from, Point to, double seconds) {
    press(from);
    // At least one frame, so that even a drag of 0 seconds moves between press and release.
    const int frames = std::max(1, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // The factor 1.0 keeps the division from being done in integers. In the last round the
        // share is exactly 1, so the pointer reaches `to` before it lets go.
        moveTo(from + (to - from) * (1.0 * frame / frames));
    }
    release(to);
    step();
}

void StageDriver::wheel(Point point, double notches) {
    moveTo(point);
    stage().get_pointer().turnWheel(notches);
    step();
}

void StageDriver::key(int keyCode) {
    stage().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode));
    stage().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode));
    step();
}

void StageDriver::deactivate() {
    stage().set_active(false);
    step();
}

void StageDriver::activate() {
    stage().set_active(true);
    step();
}

DisplayObjectPtr StageDriver::find(std::string_view path) const {
    const std::vector<std::string> names = split(path, '/');
    const std::vector<DisplayObjectPtr> showing = showingIn(stage());
    // Searches from the top down, so of several objects with the same name the one drawn last
    // wins.
    const auto found = std::find_if(showing.rbegin(), showing.rend(),
                                    [&names](const auto& object) { return matches(*object, names); });
    return found == showing.rend() ? nullptr : *found;
}

DisplayObjectPtr StageDriver::get(std::string_view path) const {
    if (auto object = find(path)) return object;
    throw Error("nothing named \"{}\" shows; the texts are: {}", path, join(texts(), " | "));
}

std::shared_ptr<TextField> StageDriver::findText(std::string_view fragment) const {
    std::shared_ptr<TextField> topmost;
    for (const auto& field : textFields()) {
        // No early exit: the fields come bottom to top, and a later match lies above an earlier
        // one.
        if (field->get_text().find(fragment) != std::string::npos) topmost = field;
    }
    return topmost;
}

std::string StageDriver::textOf(std::string_view path) const {
    // The list starts with the named object itself, so the path may name the text field directly.
    // Unlike textFields(), this also takes fields that are empty or scrolled out of view.
    const std::vector<DisplayObjectPtr> showing = showingIn(*get(path));
    for (auto object = showing.rbegin(); object != showing.rend(); ++object) {
        if (const auto field = (*object)->as<TextField>()) return field->get_text();
    }
    throw Error("\"{}\" shows no text", path);
}

std::vector<std::shared_ptr<TextField>> StageDriver::textFields() const {
    std::vector<std::shared_ptr<TextField>> fields;
    for (const auto& object : showingIn(stage())) {
        auto field = object->as<TextField>();
        if (field && !field->get_text().empty() && !exposedPartOf(*field).isEmpty()) fields.push_back(std::move(field));
    }
    return fields;
}

std::vector<std::string> StageDriver::texts() const {
    std::vector<std::string> result;
    for (const auto& field : textFields()) result.push_back(field->get_text());
    return result;
}

Point StageDriver::centreOf(const DisplayObject& object) {
    const Rectangle exposed = exposedPartOf(object);
    // The middle of the exposed part, not of the box: of a row 100 high with only its upper 40 in
    // view, the point lies 20 below the top edge.
    return (exposed.isEmpty() ? object.getBounds(stage()) : exposed).get_center();
}

Window& StageDriver::window() {
    // Opened only when needed, so tests that never draw do without a window.
    if (!_window) _window = std::make_unique<Window>("Test", Window::Kind::OFFSCREEN);
    return *_window;
}

BitmapDataPtr StageDriver::capture(double scale) {
    return window().get_renderer().capture(stage(), scale);
}

BitmapDataPtr StageDriver::screenshot(std::string_view name, double scale) {
    const BitmapDataPtr picture = capture(scale);
    const std::filesystem::path file = fmt::format("screenshots/{}.png", name);
    // A name with a slash in it gets its subfolder made here too.
    std::filesystem::create_directories(file.parent_path());
    picture->savePng(file);
    return picture;
}

}  // namespace support
