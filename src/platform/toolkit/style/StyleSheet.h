#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolkit/style/Selector.h"
#include "platform/toolkit/style/Style.h"

namespace platform::toolkit {

/// A registry of style rules. Where two rules set the same property of a component, the more specific selector
/// wins, and of two equally specific ones the later.
class StyleSheet {
public:
    struct Rule {
        Selector selector;
        Style style;
    };

    void addStyle(std::string_view selector, Style style);
    /// Adds the rules of a text of the form `selector, selector { name: value; ... }`, with C block comments.
    /// An error names `source` and the line.
    void parse(std::string_view text, std::string_view source);

    /// The merged properties of the rules written for exactly this state. Valid until the sheet or its cache changes.
    const Style& resolve(const StylePath& path, ControlState state) const;
    void clearCache() { _cache.clear(); }

    const std::vector<Rule>& get_rules() const { return _rules; }

private:
    std::vector<Rule> _rules;  ///< Weakest first.
    mutable std::map<std::pair<ControlState, StylePath>, Style> _cache;
};

}  // namespace platform::toolkit
