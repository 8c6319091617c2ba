/*
 * Turns a written selector into steps and an optional state, and tests the steps against a
 * component's path. Construction splits the text at the first colon, checks each step while
 * reading it, and rebuilds the text with single spaces. Matching leaves the state out, so a caller
 * has to compare it separately.
 */
#include "platform/toolkit/style/Selector.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

namespace {

ControlState parseState(std::string_view name) {
    if (name == "over") return ControlState::OVER;
    if (name == "down") return ControlState::DOWN;
    if (name == "disabled") return ControlState::DISABLED;
    throw Error("unknown state \":{}\"", name);
}

StyleKey parseStep(std::string_view text) {
    StyleKey step;
    std::string* name = &step.type;
    bool wellFormed = true;
    for (const char letter : text) {
        if (letter == '.' || letter == '#') {
            // A mark ends one name and opens another. The ended name may be empty only if it is
            // the type, and the opened one must not be filled yet: ".a#b" passes, "A..b" and
            // ".a.b" do not.
            wellFormed &= name == &step.type || !name->empty();
            name = letter == '.' ? &step.styleName : &step.id;
            wellFormed &= name->empty();
        } else {
            wellFormed &= std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
            *name += letter;
        }
    }
    // The test for an empty name catches a mark at the end, as in "Button.".
    if (!wellFormed || name->empty()) throw Error("malformed selector \"{}\"", text);
    return step;
}

bool stepMatches(const StyleKey& step, const StyleKey& component) {
    const auto fits = [](const std::string& wanted, const std::string& actual) {
        // A name that the step leaves out accepts any component.
        return wanted.empty() || wanted == actual;
    };
    return fits(step.type, component.type) && fits(step.styleName, component.styleName) && fits(step.id, component.id);
}

}  // namespace

Selector::Selector(std::string_view text) {
    const auto colon = text.find(':');
    for (const auto step : tokens(text.substr(0, colon), " \t\n")) {
        _steps.push_back(parseStep(step));
        _text += (_text.empty() ? "" : " ") + std::string(step);
    }
    if (colon != std::string_view::npos) {
        const auto state = trim(text.substr(colon + 1));
        _state = parseState(state);
        _text += ":" + std::string(state);
    }
    // Reached by an empty text, and by a state alone such as ":over".
    if (_steps.empty()) throw Error("a rule has no selector");
}

bool Selector::matches(const StylePath& path) const {
    if (path.empty() || !stepMatches(_steps.back(), path.back())) return false;
    auto step = _steps.rbegin() + 1;
    for (auto ancestor = path.rbegin() + 1; ancestor != path.rend() && step != _steps.rend(); ++ancestor) {
        // Taking the nearest ancestor that fits leaves the most ancestors for the steps further
        // out. Those that do not fit are passed over, so a step need not name the direct parent.
        if (stepMatches(*step, *ancestor)) ++step;
    }
    return step == _steps.rend();
}

std::array<int, 3> Selector::get_specificity() const {
    // Arrays compare from their first number, so one id outweighs any number of style names.
    // "#Window Button.BigRound:over" gives 1, 1, 1, as the state does not count.
    std::array<int, 3> counts{};
    for (const auto& step : _steps) {
        counts[0] += !step.id.empty();
        counts[1] += !step.styleName.empty();
        counts[2] += !step.type.empty();
    }
    return counts;
}

}  // namespace platform::toolkit
