#include "varesk/config/CSVConfig.h"

#include <algorithm>

#include "varesk/csvparser/StringReader.h"

namespace varesk {

void CSVConfig::parse(std::string_view text) {
    StringReader reader(text);
    _config.clear();
    processRows(reader, "ID");
}

void CSVConfig::processRows(StringReader& reader, std::string_view idColumn) {
    if (!reader.hasNext()) return;
    const std::vector<std::string> header = reader.next();
    while (reader.hasNext()) {
        const std::vector<std::string>& texts = reader.next();
        platform::OrderedMap<std::string> cells;
        for (std::size_t column = 0; column < std::min(header.size(), texts.size()); ++column) {
            cells.set(header[column], texts[column]);
        }
        const std::string id = cells.contains(idColumn) ? cells.at(idColumn) : "";
        _config.set(id, CSVRow(get_path(), id, std::move(cells)));
    }
}

}  // namespace varesk
