/*
 * Turns what elements say about frames into tracks, functions that a MovieClip runs with a frame
 * number. makeTimeline has to come first, because the other functions look up labels and the frame
 * count in its clip. Attributes are read and checked while the tracks are set up; the tracks then
 * work only on copied values and on their own share of the object. Each track computes its result
 * from the frame number alone, so jumping to a frame gives the same picture as playing up to it.
 */
#include "platform/assets/SymbolTimeline.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Easing.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace platform {
namespace {

struct Key {
    int frame;
    double value;
    Easing easing;
};

// Changes a copy of the present transform, so that its other parts, such as the multipliers, are
// kept.
void setBrightness(DisplayObject& object, double offset) {
    ColorTransform color = object.get_colorTransform();
    color.redOffset = color.greenOffset = color.blueOffset = offset;
    object.set_colorTransform(color);
}

// Needs at least one key, sorted by frame. Outside the keys the nearest value holds. Between two
// keys the easing of the later one applies: with 0 at frame 1 and 100 at frame 11, linear, frame 6
// gives 50. If two keys share a frame, the one written later counts from that frame on, which
// makes a jump.
double valueAt(const std::vector<Key>& keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, next->easing(1.0 * (frame - last.frame) / (next->frame - last.frame)));
}

void followKeys(const XmlElement& element, const DisplayObjectPtr& object, MovieClip& timeline) {
    std::vector<XmlElement> elements = element.get_children();
    std::erase_if(elements, [](const XmlElement& child) { return child.get_tag() != "key"; });
    if (elements.empty()) return;

    // In the order of the choices for "ease" below, whose position is the index here.
    constexpr Easing EASINGS[] = {ease::quadInOut, ease::linear, ease::quadIn, ease::quadOut};
    for (const SymbolProperty& property : SYMBOL_PROPERTIES) {
        std::vector<Key> keys;
        for (const XmlElement& key : elements) {
            if (!key.has(property.name)) continue;
            // A key sits on one frame, so a label or a range counts by its first frame.
            keys.push_back({framesNamed(key, key.text("frame"), timeline).first, key.number(property.name),
                            EASINGS[key.choice("ease", {"smooth", "linear", "in", "out"})]});
        }
        if (keys.empty()) continue;
        std::ranges::stable_sort(keys, {}, &Key::frame);
        timeline.addTrack([object, set = property.set, keys](int frame) { set(*object, valueAt(keys, frame)); });
    }
    // Has to wait until every property has looked at the keys, as each one reads only its own
    // attribute. A key that sets no property fails here, because its frame was never read.
    for (const XmlElement& key : elements) key.rejectUnread();
}

}  // namespace

// followKeys adds its tracks in this order, so scale comes ahead of scaleX and scaleY.
const std::array<SymbolProperty, 8> SYMBOL_PROPERTIES{{
    {"x", [](DisplayObject& object, double value) { object.set_x(value); }},
    {"y", [](DisplayObject& object, double value) { object.set_y(value); }},
    {"scale", [](DisplayObject& object, double value) { object.set_scale(value); }},
    {"scaleX", [](DisplayObject& object, double value) { object.set_scaleX(value); }},
    {"scaleY", [](DisplayObject& object, double value) { object.set_scaleY(value); }},
    {"rotation", [](DisplayObject& object, double value) { object.set_rotation(value); }},
    {"alpha", [](DisplayObject& object, double value) { object.set_alpha(value); }},
    {"brightness", setBrightness},
}};

MovieClipPtr makeTimeline(const XmlElement& element) {
    std::vector<std::pair<std::string, int>> labels;
    int frame = 0, lastLabelled = 1;
    for (const std::string& word : element.words("labels")) {
        const std::vector<std::string> parts = split(word, ':');
        // A label without a number takes the frame after the label before it: "idle walk:5 run"
        // gives 1, 5 and 6.
        frame = parts.size() > 1 ? toInt(element.toNumber(parts[1])) : frame + 1;
        labels.emplace_back(parts[0], frame);
        lastLabelled = std::max(lastLabelled, frame);
    }
    const int frames = toInt(element.number("frames", lastLabelled));
    // lastLabelled starts at 1, so this also refuses a clip of zero or fewer frames.
    if (frames < lastLabelled) element.fail("too few frames");

    auto clip = std::make_shared<MovieClip>(frames);
    for (auto& [label, first] : labels) clip->addLabel(std::move(label), first);
    clip->set_loop(element.flag("loop", true));
    if (element.flag("play", false)) clip->play();
    return clip;
}

std::pair<int, int> framesNamed(const XmlElement& element, std::string_view word, const MovieClip& timeline) {
    // Labels go first, so a label made of digits hides the frame of that number.
    if (timeline.hasLabel(word)) return timeline.framesOf(word);
    // Lets only digits and dashes through to toNumber, so a mistyped label is reported as a
    // missing frame and not as a bad number. A single number is both ends of its range: "7" gives
    // 7 and 7.
    if (!word.empty() && word.find_first_not_of("0123456789-") == word.npos) {
        const std::vector<std::string> ends = split(word, '-');
        const int first = toInt(element.toNumber(ends.front())), last = toInt(element.toNumber(ends.back()));
        if (first >= 1 && first <= last && last <= timeline.get_totalFrames()) return {first, last};
    }
    element.fail("the clip has no frame " + std::string(word));
}

void followFrames(const XmlElement& element, const DisplayObjectPtr& object, MovieClip& timeline) {
    followKeys(element, object, timeline);
    if (!element.has("on")) return;
    std::vector<std::pair<int, int>> runs;
    for (const std::string& word : element.words("on")) runs.push_back(framesNamed(element, word, timeline));
    // Both ends of a run count: "1 4-6" shows the object on frames 1, 4, 5 and 6. An "on" without
    // words hides it on all frames.
    timeline.addTrack([object, runs](int frame) {
        object->set_inFrame(
            std::ranges::any_of(runs, [frame](auto run) { return run.first <= frame && frame <= run.second; }));
    });
}

void uncoverByFrame(const XmlElement& element, const SpritePtr& window, MovieClip& timeline) {
    enum class Growth { RIGHT, LEFT, UP, DOWN };
    const auto growth = static_cast<Growth>(element.choice("grow", {"right", "left", "up", "down"}));
    const Rectangle whole{0, 0, element.number("width"), element.number("height")};
    timeline.addTrack([=, frames = timeline.get_totalFrames()](int frame) {
        Rectangle shown = whole;
        (growth == Growth::RIGHT || growth == Growth::LEFT ? shown.width : shown.height) *= 1.0 * frame / frames;
        if (growth == Growth::LEFT) shown.x = whole.width - shown.width;
        if (growth == Growth::UP) shown.y = whole.height - shown.height;
        window->set_scrollRect(shown);
        // The window moves along with the corner of its visible part, so the children stay in
        // place while more of them appears. Growing left with a width of 200, frame 5 of 10 shows
        // 100 from x = 100 and puts the window at 100. A position set on the window elsewhere is
        // overwritten.
        window->set_position(shown.x, shown.y);
    });
}

}  // namespace platform
