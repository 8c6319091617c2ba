#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace platform::toolkit {

enum class ControlState { NORMAL, OVER, DOWN, DISABLED };

/// What a selector can tell of one component.
struct StyleKey {
    std::string type, styleName, id;
    auto operator<=>(const StyleKey&) const = default;
};

/// A component's ancestors, outermost first, and then the component itself.
using StylePath = std::vector<StyleKey>;

/// The name of a style rule: steps of the form `Type.styleName#id`, each inside the one before it, and optionally
/// a state at the end, as in "#Window Button.BigRound:over".
class Selector {
public:
    /// Throws when `text` is malformed.
    explicit Selector(std::string_view text);

    /// Whether the component is meant, whatever its state.
    bool matches(const StylePath& path) const;
    ControlState get_state() const { return _state; }
    /// The selector as written, with single spaces between its steps.
    const std::string& get_text() const { return _text; }
    /// The numbers of ids, style names and types named. Of two rules, the one with the greater value wins.
    std::array<int, 3> get_specificity() const;

private:
    StylePath _steps;
    ControlState _state = ControlState::NORMAL;
    std::string _text;
};

}  // namespace platform::toolkit
