#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Leaves each child at its own x and y. Without a size, it reaches to the far edges that its children had when it
/// was last laid out.
class Absolute : public Component {
public:
    Absolute() : Component("Absolute") {}

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;
};

}  // namespace platform::toolkit
