/*
 * Reads style properties from text and merges styles, both driven by one table. Each entry joins a
 * written name to a parser and to one or more fields, and holds one function that reads a value
 * and one that copies it between styles. Setting a property looks up its name and runs the reader;
 * merging runs the copier of every entry. A parser throws before anything is assigned, so a
 * malformed value leaves the style as it was.
 */
#include "platform/toolkit/style/Style.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

#include "platform/core/Error.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

namespace {

template <class Value>
Value parseKeyword(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> keywords) {
    std::string allowed;
    // The list of allowed words grows with each word that does not match, so it is complete when
    // the error needs it.
    for (const auto& [keyword, value] : keywords) {
        if (keyword == text) return value;
        allowed += fmt::format("{}{}", allowed.empty() ? "" : ", ", keyword);
    }
    throw Error("\"{}\" is not one of: {}", text, allowed);
}

// Both axes share one enum but not their words: "top" is refused here, and "left" is refused for
// the vertical axis.
Align parseAcross(std::string_view text) {
    return parseKeyword<Align>(text, {{"left", Align::START}, {"center", Align::CENTER}, {"right", Align::END}});
}

Align parseDown(std::string_view text) {
    return parseKeyword<Align>(text, {{"top", Align::START}, {"center", Align::CENTER}, {"bottom", Align::END}});
}

IconPosition parseIconPosition(std::string_view text) {
    using enum IconPosition;
    return parseKeyword<IconPosition>(text, {{"left", LEFT}, {"top", TOP}, {"center", CENTER}});
}

GradientType parseGradientType(std::string_view text) {
    using enum GradientType;
    return parseKeyword<GradientType>(text, {{"vertical", VERTICAL}, {"horizontal", HORIZONTAL}});
}

// "none" gives a set value of false, not an unset one, so it can override a "default" from a
// weaker rule.
bool parseFilter(std::string_view text) {
    return parseKeyword<bool>(text, {{"none", false}, {"default", true}});
}

// Expects the number alone: percentWidth is written "50", and "50%" would be refused.
Length parsePercent(std::string_view text) {
    return {parseNumber(text), Length::Unit::PERCENT};
}

Length parseLength(std::string_view text) {
    if (text == "auto") return AUTO;
    // "50%" loses its sign and becomes 50 percent; "50" takes the default unit and becomes 50
    // pixels.
    return text.ends_with('%') ? parsePercent(text.substr(0, text.size() - 1)) : Length{parseNumber(text)};
}

Rectangle parseRectangle(std::string_view text) {
    // Commas and spaces both separate, and empty pieces drop out, so "1, 2, 3, 4" and "1 2 3 4"
    // give the same rectangle.
    const auto numbers = tokens(text, ", ");
    if (numbers.size() != 4) throw Error("\"{}\" is not x, y, width, height", text);
    return {parseNumber(numbers[0]), parseNumber(numbers[1]), parseNumber(numbers[2]), parseNumber(numbers[3])};
}

std::string parseText(std::string_view text) {
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one. Text without an enclosing pair is taken as it stands.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

// Plain function pointers are enough, because the parser and the fields are template arguments and
// the lambdas capture nothing. This also lets the table be constexpr.
struct Property {
    std::string_view name;
    void (*read)(Style&, std::string_view);
    void (*copy)(Style& to, const Style& from);
};

/// A property with several fields is a shorthand for all of them.
template <auto parse, auto... fields>
constexpr Property property(std::string_view name) {
    // The text is parsed once for each field: "padding" with "4" sets all four sides to 4. The
    // copier asks whether an optional is set, not what it holds, so a false or a 0 is copied too.
    return {name, [](Style& style, std::string_view text) { ((style.*fields = parse(text)), ...); },
            [](Style& to, const Style& from) { ((from.*fields ? void(to.*fields = from.*fields) : void()), ...); }};
}

// A new field of Style needs an entry here, or neither set nor merge will reach it. Entries may
// share fields. As width and percentWidth write the same one, the one set later wins, and setting
// paddingLeft after padding changes just the left side. Merging copies a shared field more than
// once, with the same result.
constexpr Property PROPERTIES[] = {
    property<parseLength, &Style::width>("width"),
    property<parseLength, &Style::height>("height"),
    property<parsePercent, &Style::width>("percentWidth"),
    property<parsePercent, &Style::height>("percentHeight"),
    property<parseBoolean, &Style::autoSize>("autoSize"),
    property<parseNumber, &Style::paddingLeft, &Style::paddingTop, &Style::paddingRight, &Style::paddingBottom>(
        "padding"),
    property<parseNumber, &Style::paddingLeft>("paddingLeft"),
    property<parseNumber, &Style::paddingTop>("paddingTop"),
    property<parseNumber, &Style::paddingRight>("paddingRight"),
    property<parseNumber, &Style::paddingBottom>("paddingBottom"),
    property<parseNumber, &Style::spacingX, &Style::spacingY>("spacing"),
    property<parseNumber, &Style::spacingX>("spacingX"),
    property<parseNumber, &Style::spacingY>("spacingY"),
    property<parseAcross, &Style::horizontalAlign>("horizontalAlign"),
    property<parseDown, &Style::verticalAlign>("verticalAlign"),
    property<parseAcross, &Style::alignX>("alignX"),
    property<parseDown, &Style::alignY>("alignY"),
    property<parseText, &Style::backgroundImage>("backgroundImage"),
    property<parseRectangle, &Style::backgroundImageRect>("backgroundImageRect"),
    property<parseRectangle, &Style::backgroundImageScale9>("backgroundImageScale9"),
    property<parseColor, &Style::backgroundColor>("backgroundColor"),
    property<parseColor, &Style::backgroundColorGradientEnd>("backgroundColorGradientEnd"),
    property<parseGradientType, &Style::gradientType>("gradientType"),
    property<parseNumber, &Style::backgroundAlpha>("backgroundAlpha"),
    property<parseColor, &Style::borderColor>("borderColor"),
    property<parseNumber, &Style::borderSize>("borderSize"),
    property<parseNumber, &Style::cornerRadiusTopLeft, &Style::cornerRadiusTopRight, &Style::cornerRadiusBottomRight,
             &Style::cornerRadiusBottomLeft>("cornerRadius"),
    property<parseNumber, &Style::cornerRadiusTopLeft>("cornerRadiusTopLeft"),
    property<parseNumber, &Style::cornerRadiusTopRight>("cornerRadiusTopRight"),
    property<parseNumber, &Style::cornerRadiusBottomRight>("cornerRadiusBottomRight"),
    property<parseNumber, &Style::cornerRadiusBottomLeft>("cornerRadiusBottomLeft"),
    property<parseColor, &Style::color>("color"),
    property<parseText, &Style::fontName>("fontName"),
    property<parseNumber, &Style::fontSize>("fontSize"),
    property<parseFilter, &Style::filter>("filter"),
    property<parseText, &Style::icon>("icon"),
    property<parseIconPosition, &Style::iconPosition>("iconPosition"),
    property<parseBoolean, &Style::hasButtons>("hasButtons"),
};

}  // namespace

void Style::set(std::string_view name, std::string_view value) {
    for (const auto& known : PROPERTIES) {
        if (known.name == name) return known.read(*this, value);
    }
    throw Error("unknown property \"{}\"", name);
}

void Style::merge(const Style& other) {
    // Fields that the other style leaves unset keep their value, so merging from the weakest style
    // to the strongest lets the strongest win.
    for (const auto& known : PROPERTIES) known.copy(*this, other);
}

}  // namespace platform::toolkit
