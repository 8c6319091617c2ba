/*
 * Works out the style in force for each component. Setters change `_ownStyle` or `_rules` and call
 * `invalidateStyle`; the next `settle` runs `refreshStyles` from the root down, so a parent's
 * `_style` is ready before its children inherit from it.
 */
#include <algorithm>

#include "platform/toolkit/Component.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/style/StyleSheet.h"

namespace platform::toolkit {

const Style& Component::get_style() const {
    settle();
    return _style;
}

void Component::setStyle(const Style& style) {
    const Style before = _ownStyle;
    _ownStyle.merge(style);
    if (_ownStyle != before) invalidateStyle();
}

void Component::set_color(std::uint32_t color) {
    // Drops anything above the lower 24 bits: 0xFF112233 becomes 0x112233.
    setStyle({.color = static_cast<int>(color & 0xFFFFFF)});
}

void Component::set_backgroundImage(std::string assetId) {
    setStyle({.backgroundImage = std::move(assetId)});
}

void Component::addStyleRules(std::string_view rules, std::string_view source) {
    if (!_rules) _rules = std::make_unique<StyleSheet>();
    _rules->parse(rules, source);
    invalidateStyle();
}

void Component::invalidateStyle() {
    _styleDirty = true;
    invalidateLayout();
}

void Component::refreshStyles(bool forced) {
    // Whatever restyles a component may also change which rules match below it, and what is inherited there.
    forced = forced || _styleDirty;
    if (forced) {
        _style = computeStyle();
        applyStyle();
        markDirty();
    }
    // A clean subtree is skipped here. That works because `invalidateStyle` also marks the layout
    // of all ancestors, which leaves a dirty trail to the component.
    if (!_layoutDirty) return;
    for (Component* child : _components) child->refreshStyles(forced);
    _styleDirty = false;
}

Style Component::computeStyle() const {
    StylePath path;
    std::vector<const StyleSheet*> sheets;
    for (const Component* step = this; step; step = step->_parentComponent) {
        path.push_back(step->_key);
        if (step->_rules) sheets.push_back(step->_rules.get());
    }
    sheets.push_back(&Toolkit::get_instance().get_styles());
    std::ranges::reverse(path);
    std::ranges::reverse(sheets);

    // Later merges win: class defaults, inherited colour and font, rules from the shared sheet
    // inwards, then the component's own style. Rules for a state come last, so a disabled colour
    // beats one given to `setStyle`.
    Style style = _defaults;
    if (_parentComponent) {
        const Style& outer = _parentComponent->_style;
        style.merge({.color = outer.color, .fontName = outer.fontName, .fontSize = outer.fontSize});
    }
    for (const StyleSheet* sheet : sheets) style.merge(sheet->resolve(path, ControlState::NORMAL));
    style.merge(_ownStyle);
    if (const auto state = get_disabled() ? ControlState::DISABLED : _pointerState; state != ControlState::NORMAL) {
        for (const StyleSheet* sheet : sheets) style.merge(sheet->resolve(path, state));
    }
    return style;
}

}  // namespace platform::toolkit
