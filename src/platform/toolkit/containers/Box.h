#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Lays its children over one another, or lines them up in a row or a column.
class Box : public Component {
public:
    enum class Direction { OVERLAY, ROW, COLUMN };

    explicit Box(std::string type = "Box", Direction direction = Direction::OVERLAY)
        : Component(std::move(type)), _direction(direction) {}

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;

    Direction _direction;

private:
    struct Share {
        Component* child;
        double length;
    };

    double get_spacing() const;
    /// The spacing between all visible children together.
    double get_gaps() const;
    std::vector<Share> shareWidth(double width) const;
    std::vector<Share> shareHeight(double width, double height) const;
};

class HBox : public Box {
public:
    HBox() : Box("HBox", Direction::ROW) {}
};

class VBox : public Box {
public:
    VBox() : Box("VBox", Direction::COLUMN) {}
};

}  // namespace platform::toolkit
