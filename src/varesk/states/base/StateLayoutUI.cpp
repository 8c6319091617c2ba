/*
 * Builds a screen's view from an XML layout, binds handlers to its components and takes it down
 * again. A local layout is reported ready from `preInit`; an external one starts loading in the
 * constructor and is reported when the load completes. `init` relies on that order, because
 * `buildView` reads the loaded document.
 */
#include "varesk/states/base/StateLayoutUI.h"

#include <sstream>

#include "platform/core/Tween.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/containers/Root.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/CheckBox.h"
#include "varesk/config/XmlConfig.h"
#include "varesk/statelib/StateManager.h"

namespace varesk {
namespace {

namespace toolkit = platform::toolkit;

/// Not quite 0, so that the matrix can still be inverted.
constexpr double VANISHED = 0.00001;

void zoom(const platform::DisplayObjectPtr& object, double from, double to, platform::Easing easing) {
    const platform::Point centre{object->get_x() + object->get_width() / 2, object->get_y() + object->get_height() / 2};
    // Each step starts from the matrix kept when the zoom began, as scaling the current one would
    // compound the steps. An object at x 100 with a width of 40 has its centre at 120, so at scale
    // 0.5 its left edge lies at 110.
    const auto apply = [centre, kept = object->get_matrix()](platform::DisplayObject& target, double scale) {
        target.set_matrix(
            platform::Matrix(kept).translate(-centre.x, -centre.y).scale(scale, scale).translate(centre.x, centre.y));
    };
    platform::tween(object, StateManager::TRANSITION_TIME)
        .ease(easing)
        .property(
            "zoom", [from](const platform::DisplayObject&) { return from; }, apply, to);
}

}  // namespace

StateLayoutUI::StateLayoutUI(std::string xmlPath, Callbacks callbacks, bool externalLoading)
    : _xmlPath(std::move(xmlPath)), _callbacks(std::move(callbacks)) {
    if (!externalLoading) return;
    _externalXmlLoader = std::make_unique<XmlConfig>();
    // Subscribed before `load`, so that the completion cannot be missed however soon it comes. The
    // path below is read from `_xmlPath` because the parameter has been moved from.
    _externalListener = _externalXmlLoader->addEventListener(platform::Event::COMPLETE, [this] { onReadyToInit(); });
    _externalXmlLoader->load("../../../../assets/" + _xmlPath, true);
}

// Defined here because the header only declares `XmlConfig`, and `unique_ptr` needs the complete
// type to delete it.
StateLayoutUI::~StateLayoutUI() = default;

// A local layout is announced within this call, so whoever waits for `READY_TO_INIT` must
// subscribe beforehand.
void StateLayoutUI::preInit() {
    if (!_externalXmlLoader) onReadyToInit();
}

void StateLayoutUI::onReadyToInit() {
    _externalListener.reset();
    dispatchEvent(platform::Event(READY_TO_INIT));
}

void StateLayoutUI::init(const platform::SpritePtr& container) {
    State::init(container);
    _uiView = buildView();
    _uiRoot = toolkit::Root::open(*_parent, "fullscreen");
    if (!_delayAddToStage) _uiRoot->addComponent(_uiView);
    // Components are looked up in `_uiView` and not in the root, so this works even when
    // `_delayAddToStage` has kept the view out of the root.
    for (const auto& [id, handler] : _callbacks) assignButtonCallback(id, handler);
}

toolkit::ComponentPtr StateLayoutUI::buildView() const {
    if (!_externalXmlLoader) return toolkit::buildLayout(_xmlPath);
    // The loaded document is written back to text, the form in which the builder takes a layout
    // that is not read from a path.
    std::ostringstream text;
    _externalXmlLoader->xml.save(text);
    return toolkit::buildLayoutFromText(text.str(), _xmlPath);
}

void StateLayoutUI::destroy() {
    State::destroy();
    fadeOutAndRemoveUI();
}

void StateLayoutUI::assignButtonCallback(std::string_view id, const std::function<void()>& handler) {
    // Stays empty for an empty handler and is assigned all the same, which is how
    // `removeButtonCallback` unbinds a component.
    toolkit::UIHandler bound;
    if (handler) bound = _scope.guard([handler](toolkit::UIEvent&) { handler(); });
    if (const auto button = _uiView->findComponent<toolkit::Button>(id)) {
        button->set_onClick(std::move(bound));
    } else if (const auto checkBox = _uiView->findComponent<toolkit::CheckBox>(id)) {
        checkBox->set_onChange(std::move(bound));
    }
}

void StateLayoutUI::fadeInUI() {
    fadeIn({_uiRoot});
}

void StateLayoutUI::fadeOutUI() {
    fadeOut({_uiRoot});
}

void StateLayoutUI::fadeOutAndRemoveUI() {
    // There is no root if the screen is destroyed before `init`.
    if (_uiRoot) _uiRoot->destroy();
    _callbacks.clear();
    _uiRoot.reset();
    _uiView.reset();
    toolkit::Toolkit::get_instance().clearStyleCache();
}

void StateLayoutUI::zoomInDisplayObject(const platform::DisplayObjectPtr& object) {
    zoom(object, VANISHED, 1, platform::ease::elasticOut);
}

void StateLayoutUI::zoomOutDisplayObject(const platform::DisplayObjectPtr& object) {
    zoom(object, 1, VANISHED, platform::ease::backIn);
}

}  // namespace varesk
