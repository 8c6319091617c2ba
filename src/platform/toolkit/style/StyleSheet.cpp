/*
 * Parses style text into rules kept from weakest to strongest, and merges those that match a
 * component. Parsing blanks out comments, cuts the text rule by rule, and adds one rule for each
 * selector in front of a block. Resolving merges in list order, so stronger rules overwrite weaker
 * ones, and keeps the result until a rule is added or the cache is cleared.
 */
#include "platform/toolkit/style/StyleSheet.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/toolkit/style/Values.h"

namespace platform::toolkit {

namespace {

/// Comments become blanks, so that lines keep their numbers. One that never ends stays, and fails as a rule.
std::string withoutComments(std::string_view source) {
    std::string text(source);
    for (auto start = text.find("/*"); start != std::string::npos; start = text.find("/*", start)) {
        const auto end = text.find("*/", start + 2);
        if (end == std::string::npos) break;
        for (; start < end + 2; ++start) {
            if (text[start] != '\n') text[start] = ' ';
        }
    }
    return text;
}

Style parseProperties(std::string_view block) {
    Style style;
    // Empty pieces drop out, so the last property may end with a semicolon or go without.
    for (const auto entry : tokens(block, ";")) {
        const auto colon = entry.find(':');
        if (colon == std::string_view::npos) throw Error("\"{}\" is not name: value", entry);
        style.set(trim(entry.substr(0, colon)), trim(entry.substr(colon + 1)));
    }
    return style;
}

}  // namespace

void StyleSheet::addStyle(std::string_view selector, Style style) {
    Rule rule{Selector(selector), std::move(style)};
    const auto specificity = [](const Rule& other) { return other.selector.get_specificity(); };
    // The upper bound lies behind all rules of equal specificity, which is what lets the later of
    // them win.
    const auto place = std::ranges::upper_bound(_rules, specificity(rule), {}, specificity);
    _rules.insert(place, std::move(rule));
    // Styles resolved earlier may lack the new rule.
    clearCache();
}

void StyleSheet::parse(std::string_view text, std::string_view source) {
    const std::string plain = withoutComments(text);
    for (auto rest = trim(plain); !rest.empty();) {
        const auto open = rest.find('{');
        const auto close = rest.find('}');
        try {
            // A missing opening brace is npos, which is greater than any position, so the second
            // test catches it along with braces in the wrong order. The third catches a block
            // opened inside another.
            if (close == std::string_view::npos || open > close || rest.find('{', open + 1) < close) {
                throw Error("expected selector {{ properties }}");
            }
            const Style style = parseProperties(rest.substr(open + 1, close - open - 1));
            const auto selectors = tokens(rest.substr(0, open), ",");
            if (selectors.empty()) throw Error("a rule has no selector");
            for (const auto selector : selectors) addStyle(selector, style);
        } catch (const Error& error) {
            // The remainder is still a view into the plain text, so counting the line feeds before
            // it gives the line on which the rule starts.
            const auto line = 1 + std::count(plain.data(), rest.data(), '\n');
            throw Error("{}, line {}: {}", source, line, error.what());
        }
        rest = trim(rest.substr(close + 1));
    }
}

const Style& StyleSheet::resolve(const StylePath& path, ControlState state) const {
    // A path that no rule matches gets an empty style stored, so it is not searched for again
    // either.
    const auto [entry, isNew] = _cache.try_emplace({state, path});
    if (isNew) {
        for (const auto& rule : _rules) {
            if (rule.selector.get_state() == state && rule.selector.matches(path)) entry->second.merge(rule.style);
        }
    }
    return entry->second;
}

}  // namespace platform::toolkit
