#pragma once

#include <string_view>

#include "platform/toolkit/LayoutBuilder.h"

namespace platform::toolkit {

/// Base of a panel or tile that has a layout file of its own. The owner puts its view on the screen.
class LayoutController {
public:
    explicit LayoutController(std::string_view layoutPath) : _view(buildLayout(layoutPath)) {}
    LayoutController(const LayoutController&) = delete;
    LayoutController& operator=(const LayoutController&) = delete;
    /// The view may outlive its controller, but not the handlers in it.
    virtual ~LayoutController() { _view->dispose(); }

    const ComponentPtr& get_view() const { return _view; }

    /// The component with that id, which lives as long as it stays in the view. A missing one is an `Error`.
    template <class T = Component>
    T& require(std::string_view id) const {
        return _view->require<T>(id);
    }

private:
    ComponentPtr _view;
};

}  // namespace platform::toolkit
