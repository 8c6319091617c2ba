#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Fills rows of cells with its children. A column takes the greatest fixed width among its children or, where
/// none has one, the greatest that they need.
class Grid : public Component {
public:
    Grid() : Component("Grid") {}

    void set_columns(int columns);
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;

private:
    std::vector<double> columnWidths() const;
    std::vector<double> rowHeights(const std::vector<double>& widths) const;

    std::size_t _columns = 1;
};

}  // namespace platform::toolkit
