#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace platform::toolkit {

/// Left or top, middle, right or bottom.
enum class Align { START, CENTER, END };
enum class IconPosition { LEFT, TOP, CENTER };
enum class GradientType { VERTICAL, HORIZONTAL };

/// A width or height: logical pixels, a percentage of the room that the parent offers, or what the content needs.
struct Length {
    enum class Unit { PIXELS, PERCENT, CONTENT };

    double value = 0;
    Unit unit = Unit::PIXELS;
    bool operator==(const Length&) const = default;
};

inline constexpr Length FULL{100, Length::Unit::PERCENT};
inline constexpr Length AUTO{0, Length::Unit::CONTENT};

inline bool isFixed(const std::optional<Length>& length) {
    return length && length->unit == Length::Unit::PIXELS;
}
inline bool isPercent(const std::optional<Length>& length) {
    return length && length->unit == Length::Unit::PERCENT;
}

/// A set of style properties, each either set or left to other rules. docs/layouts.md says what they mean.
struct Style {
    /// The value of a colour property that draws nothing.
    static constexpr int NO_COLOR = -1;

    std::optional<Length> width{}, height{};
    std::optional<bool> autoSize{};
    std::optional<double> paddingLeft{}, paddingTop{}, paddingRight{}, paddingBottom{};
    std::optional<double> spacingX{}, spacingY{};
    std::optional<Align> horizontalAlign{}, verticalAlign{};  ///< Of the component's content.
    std::optional<Align> alignX{}, alignY{};                  ///< Of the component in its parent.

    std::optional<std::string> backgroundImage{};
    std::optional<Rectangle> backgroundImageRect{}, backgroundImageScale9{};
    std::optional<int> backgroundColor{}, backgroundColorGradientEnd{}, borderColor{};
    std::optional<GradientType> gradientType{};
    std::optional<double> backgroundAlpha{}, borderSize{};
    std::optional<double> cornerRadiusTopLeft{}, cornerRadiusTopRight{}, cornerRadiusBottomRight{},
        cornerRadiusBottomLeft{};

    std::optional<int> color{};
    std::optional<std::string> fontName{};
    std::optional<double> fontSize{};
    std::optional<bool> filter{};  ///< False for "none": a disabled component's pictures are then not dimmed.

    std::optional<std::string> icon{};
    std::optional<IconPosition> iconPosition{};
    std::optional<bool> hasButtons{};

    double get_paddingX() const { return paddingLeft.value_or(0) + paddingRight.value_or(0); }
    double get_paddingY() const { return paddingTop.value_or(0) + paddingBottom.value_or(0); }

    /// Sets a property from its written form. Throws when the name is unknown or the value malformed.
    void set(std::string_view name, std::string_view value);
    /// Takes over every property that `other` sets.
    void merge(const Style& other);

    bool operator==(const Style&) const = default;
};

}  // namespace platform::toolkit
