/*
 * Turns the shape elements of a symbol into vector drawings. buildShape works out the shape's box
 * first, because a gradient has to know its extent before the fill begins, then lets Ink set line
 * and fill, draws the outline and ends the fill. A path states no size, so it is drawn twice: once
 * into a throwaway Graphics to measure it, then into the shape. buildRing uses the same Ink inside
 * a timeline track and redraws its arc whenever the track runs.
 */
#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/assets/SymbolElements.h"
#include "platform/core/Strings.h"
#include "platform/display/Shape.h"

namespace platform {
namespace {

/// The fill and the line that a shape's element asks for.
class Ink {
public:
    // The choices stand in the order of the Gradient enum, since the position found is cast to it.
    // Without a stroke the width is 0 and strokeWidth stays unread, so rejectUnread would report
    // it.
    explicit Ink(const XmlElement& element)
        : _gradient(static_cast<Gradient>(element.choice("gradient", {"vertical", "horizontal", "radial"}))),
          _strokeWidth(element.has("stroke") ? element.number("strokeWidth", 1) : 0),
          _strokeAlpha(element.number("strokeAlpha", 1)),
          _stroke(element.color("stroke", 0)),
          _roundCaps(element.choice("caps", {"round", "flat"}) == 0) {
        const std::vector<std::string> colors = element.words("fill");
        if (colors.empty() && !element.has("stroke")) element.fail("a shape needs a fill or a stroke");
        for (std::size_t index = 0; index < colors.size(); ++index) {
            const std::uint32_t argb = element.toColor(colors[index]);
            // Spreads the colours evenly: three of them stand at 0, 0.5 and 1. The max keeps a
            // single colour from dividing 0 by 0. The colour's own alpha is multiplied by
            // fillAlpha, so #FF000080 with a fillAlpha of 0.5 gives 128 / 255 * 0.5, about 0.25.
            _stops.push_back({index / std::max(1.0, colors.size() - 1.0), argb & 0xFFFFFF,
                              (argb >> 24) / 255.0 * element.number("fillAlpha", 1)});
        }
    }

    /// A gradient spans `box`.
    void begin(Graphics& graphics, const Rectangle& box) const {
        graphics.lineStyle(_strokeWidth, _stroke, _strokeAlpha, _roundCaps);
        if (_stops.empty()) return;
        if (_stops.size() == 1) return graphics.beginFill(_stops[0].color, _stops[0].alpha);
        if (_gradient == Gradient::RADIAL) {
            // The longer side decides: a box of 100 by 40 gets a radius of 50.
            return graphics.beginRadialGradientFill(box.get_center(), std::max(box.width, box.height) / 2, _stops);
        }
        const Point way = _gradient == Gradient::VERTICAL ? Point{0, box.height} : Point{box.width, 0};
        graphics.beginLinearGradientFill(box.get_topLeft(), box.get_topLeft() + way, _stops);
    }

private:
    enum class Gradient { VERTICAL, HORIZONTAL, RADIAL };

    std::vector<GradientStop> _stops;
    Gradient _gradient;
    double _strokeWidth, _strokeAlpha;
    std::uint32_t _stroke;
    bool _roundCaps;
};

Rectangle boxAround(double radius) {
    return {-radius, -radius, 2 * radius, 2 * radius};
}

/// The commands and numbers of a path, which need no space between them.
std::vector<std::string> pathWords(const XmlElement& element) {
    // Letters, commas and spaces part the words: "M0,5L9,5" becomes M 0 5 L 9 5, but "10-5" stays
    // one word, which toNumber refuses. An exponent such as 1e3 is cut at its letter and ends in
    // an error too.
    std::string spaced;
    for (const char letter : element.text("d")) {
        const bool isCommand = std::isalpha(static_cast<unsigned char>(letter));
        spaced += isCommand ? std::string{' ', letter, ' '} : std::string(1, letter == ',' ? ' ' : letter);
    }
    std::vector<std::string> words = split(spaced, ' ');
    std::erase(words, "");
    return words;
}

void drawPath(const XmlElement& element, Graphics& graphics) {
    const std::vector<std::string> words = pathWords(element);
    auto next = words.begin();
    const auto point = [&] {
        if (words.end() - next < 2) element.fail("the path ends in the middle of a command");
        next += 2;
        return Point{element.toNumber(next[-2]), element.toNumber(next[-1])};
    };
    Point start;
    char command = ' ';
    while (next != words.end()) {
        // Numbers without a letter repeat the last command. After M they count as L; at the start
        // and after Z the command is blank, so they are an error.
        if (std::isalpha(static_cast<unsigned char>(next->front()))) command = (next++)->front();
        if (command == 'M') {
            start = point();
            graphics.moveTo(start.x, start.y);
            command = 'L';
        } else if (command == 'L') {
            const Point end = point();
            graphics.lineTo(end.x, end.y);
        } else if (command == 'Q') {
            // Separate declarators are evaluated in order. As arguments of one call, the points
            // could be read in any order.
            const Point control = point(), end = point();
            graphics.curveTo(control.x, control.y, end.x, end.y);
        } else if (command == 'C') {
            const Point first = point(), second = point(), end = point();
            graphics.cubicCurveTo(first.x, first.y, second.x, second.y, end.x, end.y);
        } else if (command == 'Z') {
            graphics.lineTo(start.x, start.y);
            command = ' ';
        } else {
            element.fail("a path takes the commands M, L, Q, C and Z");
        }
    }
}

Rectangle shapeBox(const XmlElement& element) {
    const std::string_view tag = element.get_tag();
    if (tag == "rect" || tag == "ellipse") return {0, 0, element.number("width"), element.number("height")};
    if (tag == "circle") return boxAround(element.number("radius"));
    if (tag != "path") element.fail("unknown element");
    Graphics trial;
    trial.beginFill(0);
    drawPath(element, trial);
    // A path that draws nothing has no bounds and gets an empty box.
    return trial.get_inkBounds().value_or(Rectangle{});
}

}  // namespace

DisplayObjectPtr buildShape(const XmlElement& element) {
    auto shape = std::make_shared<Shape>();
    Graphics& graphics = shape->get_graphics();
    const Rectangle box = shapeBox(element);
    Ink(element).begin(graphics, box);
    if (element.get_tag() == "path") {
        drawPath(element, graphics);
    } else if (element.get_tag() == "rect") {
        graphics.drawRoundRect(box.x, box.y, box.width, box.height, element.number("radius", 0));
    } else {
        graphics.drawEllipse(box.x, box.y, box.width, box.height);
    }
    graphics.endFill();
    return shape;
}

DisplayObjectPtr buildRing(const XmlElement& element, MovieClip& timeline) {
    auto ring = std::make_shared<Shape>();
    const double radius = element.number("radius"), start = element.number("start", 0);
    // With the default sweep of 360 and 40 frames a step is 9, so frame 10 draws 90 and frame 40
    // the full ring.
    const double sweepPerFrame = element.number("sweep", 360) / timeline.get_totalFrames();
    // Ink is built here and kept in the track, so a bad attribute fails while the symbol is being
    // built and the track needs no element later.
    timeline.addTrack([=, ink = Ink(element)](int frame) {
        Graphics& graphics = ring->get_graphics();
        graphics.clear();
        ink.begin(graphics, boxAround(radius));
        graphics.drawArc(0, 0, radius, start, sweepPerFrame * frame);
        graphics.endFill();
    });
    return ring;
}

}  // namespace platform
