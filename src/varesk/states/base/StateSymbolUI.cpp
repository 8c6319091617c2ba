/*
 * Puts a symbol over a backdrop, wraps its named children in button and tab controllers, and
 * switches between the tabs' panels. Selecting a tab runs its callback, which leads to
 * `switchToPanel`: the other tabs are deselected, the panels fade out and the chosen one fades in.
 * When the screen is destroyed the controllers go at once, while the symbol stays on the stage
 * until its fade ends.
 */
#include "varesk/states/base/StateSymbolUI.h"

#include "DEF.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Tween.h"
#include "platform/display/Shape.h"
#include "varesk/statelib/StateManager.h"

namespace varesk {
namespace {

constexpr double PANEL_FADE_SECONDS = 0.7;

/// What fades out is as good as invisible long before the fade ends, and must take no taps meanwhile.
void enablePointer(platform::Sprite& view, bool enabled) {
    view.set_mouseEnabled(enabled);
    view.set_mouseChildren(enabled);
}

void fadePanel(const platform::SpritePtr& panel, bool shown) {
    enablePointer(*panel, shown);
    platform::tween(panel, PANEL_FADE_SECONDS).alpha(shown ? 1 : 0);
}

}  // namespace

StateSymbolUI::StateSymbolUI(std::string backgroundClass, Callbacks callbacks, std::string defaultTab,
                             TabPanels tabPanels)
    : _backgroundClass(std::move(backgroundClass)),
      _callbacks(std::move(callbacks)),
      _defaultTab(std::move(defaultTab)),
      _tabPanels(std::move(tabPanels)) {}

void StateSymbolUI::init(const platform::SpritePtr& container) {
    State::init(container);
    _background = platform::Symbols::create(_backgroundClass);
    _container = _parent->addNew<platform::Sprite>();

    const auto backdrop = _container->addNew<platform::Shape>();
    backdrop->get_graphics().beginFill(0x000000, 0.5);
    backdrop->get_graphics().drawRect(0, 0, DEF::SCREEN_WIDTH, DEF::STAGE_HEIGHT);
    backdrop->get_graphics().endFill();
    _blackBackground = backdrop;
    // Added after the backdrop, and so drawn above it.
    _container->addChild(_background);

    for (const auto& [name, handler] : _callbacks) {
        _buttonControllers.push_back(std::make_unique<ClipButtonController>(name, _background->child(name), handler));
    }
    // The callback copies `name` because it outlives the loop. Tabs are made from the keys of
    // `_tabPanels`, so each has a panel to show.
    for (const std::string& name : _tabPanels.keys()) {
        _tabsControllers.push_back(std::make_unique<ClipTabButtonController>(name, _background->child(name),
                                                                             [this, name] { switchToPanel(name); }));
    }
    // Must follow the loop, since the selected tab's callback walks all the tabs. An id that
    // matches no tab selects nothing and leaves the panels as the subclass set them.
    selectTab(_defaultTab);
}

void StateSymbolUI::destroy() {
    State::destroy();
    _buttonControllers.clear();
    _tabsControllers.clear();
    fadeOutAndRemoveUI();
}

// When `selectTab` selects the tab, its callback runs `switchToPanel` again, so an override of
// `showPanel` must bear being called twice in a row for the same id.
void StateSymbolUI::selectPanel(const std::string& tabId) {
    switchToPanel(tabId);
    selectTab(tabId);
}

// The order matters: `hidePanels` also starts to fade out the panel that is wanted, and
// `showPanel` then turns its pointer back on and fades it in.
void StateSymbolUI::switchToPanel(const std::string& tabId) {
    unselectAll();
    hidePanels();
    showPanel(tabId);
}

void StateSymbolUI::selectTab(const std::string& tabId) {
    for (const auto& tab : _tabsControllers) {
        if (tab->get_id() == tabId) tab->set_selected(true);
    }
}

// A tab whose callback is running ignores this call, which is how the tab just clicked stays
// selected while the others are cleared.
void StateSymbolUI::unselectAll() {
    for (const auto& tab : _tabsControllers) tab->set_selected(false);
}

void StateSymbolUI::hidePanels() {
    for (const auto& [name, panel] : _tabPanels) fadePanel(panel, false);
}

// The id must be a key of `_tabPanels`. Visibility is set because a subclass may have placed the
// panel invisible; hiding a panel changes only its alpha and its pointer.
void StateSymbolUI::showPanel(const std::string& tabId) {
    const platform::SpritePtr& panel = _tabPanels.at(tabId);
    panel->set_alpha(0);
    panel->set_visible(true);
    fadePanel(panel, true);
}

// Searches the buttons and not the tabs. The reference holds until `destroy` clears the
// controllers.
ClipButtonController& StateSymbolUI::button(std::string_view name) {
    for (const auto& controller : _buttonControllers) {
        if (controller->get_id() == name) return *controller;
    }
    throw platform::Error("{} has no button named {}", _backgroundClass, name);
}

// A screen entered without `init` (code 6) has no symbol: it is shown and hidden as an empty screen.

void StateSymbolUI::fadeInUI() {
    if (!_background) return;
    enablePointer(*_background, true);
    fadeIn({_background});
}

void StateSymbolUI::fadeOutUI() {
    if (!_background) return;
    enablePointer(*_background, false);
    fadeOut({_background});
}

void StateSymbolUI::fadeOutAndRemoveUI() {
    if (!_background) return;
    _background->set_alpha(1);
    // The fade outlives the screen; until it ends, the stage keeps the container and with it the symbol.
    platform::tween(_background, StateManager::TRANSITION_TIME)
        .alpha(0)
        .onComplete([weakContainer = std::weak_ptr(_container)] {
            // Held weakly, so the callback does not itself keep the container alive; if it is
            // already gone, nothing is left to remove. Removal takes the backdrop and the symbol
            // off together.
            if (const auto container = weakContainer.lock()) container->removeFromParent();
        });
}

}  // namespace varesk
