#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "varesk/csvparser/RowParser.h"

namespace varesk {

/// Walks the rows of a CSV text, which must outlive it. Blank lines between rows are skipped.
class StringReader {
public:
    explicit StringReader(std::string_view text, CSVFormat format = {}, bool useDefaults = true);

    /// Reads the next row, if there is one.
    bool hasNext();
    /// The row that `hasNext` read last.
    const std::vector<std::string>& next() const { return _current; }

private:
    RowParser _parser;
    std::vector<std::string> _current;
};

}  // namespace varesk
