#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "currentGame/types/EnumTags.h"
#include "varesk/config/CSVRow.h"

/// The conversions of table cells, the decimal-comma and curve readers of `IdleUtils` apart.
namespace currentGame::cells {

/// The leading decimal or "0x" hexadecimal number; 0 when there is none.
int wholeNumber(std::string_view text);

/// The leading number, written with a decimal point; NaN when there is none.
double real(std::string_view text);

/// The pieces between commas, untrimmed. An empty cell is one empty piece.
std::vector<std::string> list(std::string_view text);

/// The entries of "ROCK:1,WOOD:2" in order. A piece without a count counts 0; a repeated id takes the later count.
std::vector<std::pair<std::string, int>> counts(std::string_view text);

/// The value whose exact tag the cell holds. Any other text fails the row.
template <Tagged E>
E tag(const varesk::CSVRow& row, std::string_view column) {
    const std::string& text = row.require(column);
    const auto value = fromTag<E>(text);
    if (!value) row.fail(column, "unknown value \"" + text + "\"");
    return *value;
}

}  // namespace currentGame::cells
