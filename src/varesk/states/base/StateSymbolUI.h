#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/display/MovieClip.h"
#include "varesk/states/base/StateFadingUI.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/ClipTabButtonController.h"

namespace varesk {

/// A screen whose view is one drawn symbol over a dimmed backdrop. The symbol's named children become buttons and
/// tabs; the subclass owns and places the tabs' panels.
class StateSymbolUI : public StateFadingUI {
public:
    /// Both by the name of the symbol's child.
    using Callbacks = platform::OrderedMap<std::function<void()>>;
    using TabPanels = platform::OrderedMap<platform::SpritePtr>;

    explicit StateSymbolUI(std::string backgroundClass, Callbacks callbacks = {}, std::string defaultTab = {},
                           TabPanels tabPanels = {});

    void init(const platform::SpritePtr& container) override;
    void destroy() override;

    void selectPanel(const std::string& tabId);

protected:
    void unselectAll();
    void hidePanels();
    virtual void showPanel(const std::string& tabId);
    /// The controller of a button that was named in the callbacks.
    ClipButtonController& button(std::string_view name);

    void fadeInUI() override;
    void fadeOutUI() override;
    void fadeOutAndRemoveUI();

    std::string _backgroundClass;
    Callbacks _callbacks;
    std::string _defaultTab;
    TabPanels _tabPanels;

    platform::SpritePtr _container;
    platform::DisplayObjectPtr _blackBackground;
    platform::MovieClipPtr _background;
    std::vector<std::unique_ptr<ClipButtonController>> _buttonControllers;
    std::vector<std::unique_ptr<ClipTabButtonController>> _tabsControllers;

private:
    void switchToPanel(const std::string& tabId);
    void selectTab(const std::string& tabId);
};

}  // namespace varesk
