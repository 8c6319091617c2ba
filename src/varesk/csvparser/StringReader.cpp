#include "varesk/csvparser/StringReader.h"

namespace varesk {

StringReader::StringReader(std::string_view text, CSVFormat format, bool useDefaults) {
    if (useDefaults) RowParser::formatDefaults(format);
    _parser = RowParser(format);
    _parser.set_csv(text);
}

bool StringReader::hasNext() {
    _current.clear();
    if (_parser.atEnd()) return false;
    _current = _parser.parseFields();
    _parser.eatEol();
    return true;
}

}  // namespace varesk
