#include "varesk/config/CSVRow.h"

namespace varesk {

CSVRow::CSVRow(std::string file, std::string id, platform::OrderedMap<std::string> cells)
    : _file(std::move(file)), _id(std::move(id)), _cells(std::move(cells)) {}

const std::string& CSVRow::get(std::string_view column) const {
    static const std::string empty;
    const std::string* cell = _cells.find(column);
    return cell ? *cell : empty;
}

const std::string& CSVRow::require(std::string_view column) const {
    if (!has(column)) fail(column, "the cell is missing");
    return get(column);
}

void CSVRow::fail(std::string_view column, std::string_view fault) const {
    throw platform::Error("{}, row \"{}\", column {}: {}", _file, _id, column, fault);
}

}  // namespace varesk
