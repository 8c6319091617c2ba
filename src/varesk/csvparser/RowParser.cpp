#include "varesk/csvparser/RowParser.h"

namespace varesk {

void RowParser::set_csv(std::string_view text) {
    _csv = text;
    _pos = 0;
}

std::vector<std::string> RowParser::parseLine(std::string_view text) {
    set_csv(text);
    return parseFields();
}

std::vector<std::string> RowParser::parseFields() {
    std::vector<std::string> cells;
    while (auto cell = parseField()) {
        cells.push_back(std::move(*cell));
        if (atRowEnd()) return cells;
        ++_pos;  // The separator, or whatever follows a closing quote.
    }
    if (!cells.empty()) cells.emplace_back();
    return cells;
}

std::optional<std::string> RowParser::parseField() {
    if (atRowEnd()) return std::nullopt;
    if (_csv[_pos] == _format.quote) return parseQuotedField();
    const std::size_t start = _pos;
    while (!atRowEnd() && _csv[_pos] != _format.sep) ++_pos;
    return std::string(_csv.substr(start, _pos - start));
}

std::optional<std::string> RowParser::parseQuotedField() {
    const std::size_t start = _pos + 1;
    const std::size_t closing = _csv.find(_format.quote, start);
    if (closing == _csv.npos) {
        _pos = _csv.size();
        return std::nullopt;
    }
    _pos = closing + 1;
    std::string cell(_csv.substr(start, closing - start));
    std::erase(cell, _format.escape);
    return cell;
}

void RowParser::eatEol() {
    while (!atEnd() && isEol(_csv[_pos])) ++_pos;
}

}  // namespace varesk
