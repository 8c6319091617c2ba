/*
 * Turns element names into new components. The constructor fills a map from lower-case names to
 * factory functions, and `create` looks a name up there and calls its factory, so each call gives
 * a fresh component.
 */
#include "platform/toolkit/ComponentRegistry.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/toolkit/Components.h"

namespace platform::toolkit {

ComponentRegistry::ComponentRegistry() {
    registerComponent<Absolute>("absolute");
    registerComponent<Accordion>("accordion");
    registerComponent<Box>("box");
    registerComponent<Button>("button");
    registerComponent<CheckBox>("checkbox");
    registerComponent<ContinuousHBox>("continuoushbox");
    registerComponent<ExpandablePanel>("expandablepanel");
    registerComponent<Grid>("grid");
    registerComponent<HBox>("hbox");
    registerComponent<HProgress>("hprogress");
    registerComponent<HSlider>("hslider");
    registerComponent<Image>("image");
    registerComponent<OptionBox>("optionbox");
    registerComponent<ScrollView>("scrollview");
    registerComponent<SpriteContainer>("spritecontainer");
    registerComponent<Stack>("stack");
    registerComponent<Text>("text");
    registerComponent<VBox>("vbox");
    registerComponent<VProgress>("vprogress");
    registerComponent<VScroll>("vscroll");
}

// Registering a name again replaces its factory, which also holds for the names set in the
// constructor. `HBox` and `hbox` are the same entry.
void ComponentRegistry::add(std::string_view element, Factory factory) {
    _factories[toLower(element)] = factory;
}

ComponentPtr ComponentRegistry::create(std::string_view element) const {
    const auto entry = _factories.find(toLower(element));
    // The message quotes the name as the caller wrote it, not in lower case.
    if (entry == _factories.end()) throw Error("unknown element <{}>", element);
    return entry->second();
}

}  // namespace platform::toolkit
