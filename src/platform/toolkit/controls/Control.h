#pragma once

#include "platform/core/Scope.h"
#include "platform/toolkit/controls/Caption.h"

namespace platform::toolkit {

/// Base of what can be tapped: follows the pointer through the states "over" and "down".
class Control : public Caption {
protected:
    explicit Control(std::string type);

    /// Not called while the control is disabled.
    virtual void onTap() = 0;
    void applyStyle() override;

private:
    Scope _scope;
};

}  // namespace platform::toolkit
