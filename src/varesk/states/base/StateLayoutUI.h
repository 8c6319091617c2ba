#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Easing.h"
#include "platform/core/OrderedMap.h"
#include "platform/toolkit/Component.h"
#include "varesk/states/base/StateFadingUI.h"

namespace platform::toolkit {
class Root;
}

namespace varesk {

class XmlConfig;

/// A screen whose view is built from an XML layout. Subclasses call `init` first, then find their components in
/// `_uiView`.
class StateLayoutUI : public StateFadingUI {
public:
    /// By component id: a button's click or a check box's change. An id that the layout lacks stays unbound.
    using Callbacks = platform::OrderedMap<std::function<void()>>;

    /// With `externalLoading` the layout is fetched over the network; enter the screen after `READY_TO_INIT`.
    explicit StateLayoutUI(std::string xmlPath, Callbacks callbacks = {}, bool externalLoading = false);
    ~StateLayoutUI() override;

    void preInit() override;
    void init(const platform::SpritePtr& container) override;
    void destroy() override;

protected:
    void assignButtonCallback(std::string_view id, const std::function<void()>& handler);
    void removeButtonCallback(std::string_view id) { assignButtonCallback(id, nullptr); }

    void fadeInUI() override;
    void fadeOutUI() override;
    /// Takes the view down at once, without a fade.
    void fadeOutAndRemoveUI();
    /// Grows an object from its centre, or shrinks it to there.
    void zoomInDisplayObject(const platform::DisplayObjectPtr& object);
    void zoomOutDisplayObject(const platform::DisplayObjectPtr& object);

    std::string _xmlPath;
    Callbacks _callbacks;
    std::shared_ptr<platform::toolkit::Root> _uiRoot;
    platform::toolkit::ComponentPtr _uiView;
    /// Leaves it to the subclass to add the view to the root.
    bool _delayAddToStage = false;

private:
    platform::toolkit::ComponentPtr buildView() const;
    void onReadyToInit();

    std::unique_ptr<XmlConfig> _externalXmlLoader;
    platform::ScopedHandle _externalListener;
};

}  // namespace varesk
