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

    std::vector<std::string> lines;

private:
    platform::ScopedHandle _listener = platform::listenToTrace([this](auto line) { lines.emplace_back(line); });
};
