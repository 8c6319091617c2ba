#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// A row that goes on in the next line when it is full.
class ContinuousHBox : public Component {
public:
    ContinuousHBox() : Component("ContinuousHBox") {}

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;

private:
    struct Line {
        std::vector<Component*> children;
        double top = 0, width = 0, height = 0;
    };

    std::vector<Line> breakLines(double width) const;
};

}  // namespace platform::toolkit
