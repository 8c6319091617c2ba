/*
 * Turns symbol definitions into a tree of display objects by recursion. `instantiate` fills in the
 * parameters and passes the result to `buildClip`; `addChildren` then builds each child, and a
 * `use` leads back to `instantiate` through the catalogue. The timeline handed down is that of the
 * nearest enclosing clip or use, so what lies in a bar follows the frames of the clip around it.
 */
#include "platform/assets/SymbolBuilder.h"

#include "platform/assets/SymbolCatalogue.h"
#include "platform/assets/SymbolElements.h"
#include "platform/assets/SymbolTimeline.h"

namespace platform {
namespace {

// Counts symbols being built inside one another: the 32nd level still passes, the 33rd fails.
// Without a limit, a symbol that uses itself would recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 32;

// Applies the attributes that any child may carry. Numeric properties that the element leaves out
// are not touched, so they keep what the builder of the object gave them. They are set in the
// table's order, whatever their order in the XML.
void place(const XmlElement& element, DisplayObject& object) {
    object.set_name(element.text("name", object.get_name()));
    if (element.has("tint")) object.set_colorTransform(ColorTransform::tint(element.color("tint")));
    for (const SymbolProperty& property : SYMBOL_PROPERTIES) {
        if (element.has(property.name)) property.set(object, element.number(property.name));
    }
    object.set_visible(element.flag("visible", true));
    if (element.has("mouse")) {
        object.set_mouseEnabled(element.flag("mouse", true));
        // A sprite's children follow the same switch, or they could still react inside a sprite
        // that is turned off.
        if (const auto sprite = object.as<Sprite>()) sprite->set_mouseChildren(object.get_mouseEnabled());
    }
}

}  // namespace

MovieClipPtr SymbolBuilder::instantiate(const XmlElement& definition, const XmlElement* use) {
    if (++_depth > DEEPEST_NESTING) definition.fail("the symbol contains itself");
    XmlElement::Parameters parameters;
    for (const XmlElement& child : definition.get_children()) {
        if (child.get_tag() != "param") continue;
        const std::string name = child.text("name");
        // The use's value goes before the default: with default "red", a use saying "blue" gives
        // "blue", and a silent one "red". Without a default the use is asked even if it lacks the
        // name, so the missing value is looked for there and not in the definition.
        const bool fromUse = use && (use->has(name.c_str()) || !child.has("default"));
        parameters[name] = fromUse ? use->text(name.c_str()) : child.text("default");
    }
    const XmlElement symbol = definition.withParameters(parameters);
    MovieClipPtr clip = buildClip(symbol);
    // Only a first name: for a nested symbol, `place` replaces it when the use has a name of its
    // own.
    clip->set_name(symbol.text("name"));
    symbol.rejectUnread();
    --_depth;
    return clip;
}

MovieClipPtr SymbolBuilder::buildClip(const XmlElement& element) {
    MovieClipPtr clip = makeTimeline(element);
    if (element.has("clip")) {
        const auto area = element.numbers("clip", 4);
        clip->set_scrollRect(Rectangle{area[0], area[1], area[2], area[3]});
    }
    addChildren(element, *clip, *clip);
    return clip;
}

MovieClipPtr SymbolBuilder::buildUse(const XmlElement& element) {
    const std::string name = element.text("symbol");
    const XmlElement* definition = _catalogue.find(name);
    if (!definition) element.fail("no symbol named " + name);
    MovieClipPtr clip = instantiate(*definition, &element);
    if (element.has("frame")) clip->gotoAndStop(framesNamed(element, element.text("frame"), *clip).first);
    // These children come after the symbol's own and follow the symbol's timeline, not the one
    // around the use.
    addChildren(element, *clip, *clip);
    return clip;
}

// The outer sprite takes the position and other properties from `place`, while the inner one holds
// the children and is what the frames uncover.
SpritePtr SymbolBuilder::buildBar(const XmlElement& element, MovieClip& timeline) {
    auto bar = std::make_shared<Sprite>();
    const SpritePtr window = bar->addNew<Sprite>();
    addChildren(element, *window, timeline);
    uncoverByFrame(element, window, timeline);
    return bar;
}

DisplayObjectPtr SymbolBuilder::build(const XmlElement& element, MovieClip& timeline) {
    const std::string_view tag = element.get_tag();
    if (tag == "clip") return buildClip(element);
    if (tag == "use") return buildUse(element);
    if (tag == "bar") return buildBar(element, timeline);
    // From here on the tags are leaves, which may hold nothing but keys.
    for (const XmlElement& child : element.get_children()) {
        if (child.get_tag() != "key") child.fail("only a clip, a use or a bar has children");
    }
    if (tag == "image") return buildImage(element);
    if (tag == "text") return buildText(element);
    if (tag == "area") return buildArea(element);
    if (tag == "ring") return buildRing(element, timeline);
    // Takes every tag not named above, misspelt ones included.
    return buildShape(element);
}

void SymbolBuilder::addChildren(const XmlElement& element, Sprite& parent, MovieClip& timeline) {
    const bool isSymbol = element.get_tag() == "symbol";
    for (const XmlElement& child : element.get_children()) {
        // Parameters were dealt with in `instantiate`. Keys are skipped only below other elements;
        // directly in a symbol, one would go on to `build`.
        if (child.get_tag() == (isSymbol ? "param" : "key")) continue;
        const DisplayObjectPtr object = build(child, timeline);
        place(child, *object);
        followFrames(child, object, timeline);
        // Has to wait until `build`, `place` and `followFrames` have all read their attributes.
        child.rejectUnread();
        parent.addChild(object);
    }
}

}  // namespace platform
