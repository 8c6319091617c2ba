#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Trace.h"

/// Collects the trace lines written while it lives.
class TraceLog {
public:
    /// How many lines hold the text.
    long count(std::string_view text) const {
        return std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }
    bool contains(std::string_view text) const { return count(text) > 0; }

    /// The page views, in order, whose path after the player kind starts with `prefix`; without the kind and the
    /// prefix.
    std::vector<std::string> pageViews(std::string_view prefix = "") const {
        constexpr std::string_view LEAD = "page view /";
        std::vector<std::string> paths;
        for (const std::string& line : lines) {
            if (!line.starts_with(LEAD)) continue;
            const std::string path = line.substr(line.find('/', LEAD.size()) + 1);
            if (path.starts_with(prefix)) paths.push_back(path.substr(prefix.size()));
        }
        return paths;
    }

    std::vector<std::string> lines;

private:
    platform::ScopedHandle _listener = platform::listenToTrace([this](auto line) { lines.emplace_back(line); });
};
