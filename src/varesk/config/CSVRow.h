#pragma once

#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"

namespace varesk {

/// One row of a table: cell texts by column name. It knows where it came from, so that a reader can say which cell
/// it cannot use.
class CSVRow {
public:
    CSVRow() = default;
    CSVRow(std::string file, std::string id, platform::OrderedMap<std::string> cells);

    bool has(std::string_view column) const { return _cells.contains(column); }
    /// The cell, or the empty text where the row has none.
    const std::string& get(std::string_view column) const;
    /// The cell; a row without it is an error.
    const std::string& require(std::string_view column) const;
    /// Stops the load with an error that names the file, the row and the column.
    [[noreturn]] void fail(std::string_view column, std::string_view fault) const;

    const std::string& get_id() const { return _id; }
    const platform::OrderedMap<std::string>& get_cells() const { return _cells; }

private:
    std::string _file;
    std::string _id;
    platform::OrderedMap<std::string> _cells;
};

}  // namespace varesk
