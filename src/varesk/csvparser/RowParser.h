#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varesk {

struct CSVFormat {
    char sep = ',';
    char quote = '"';
    char escape = '\\';
    /// Rows end, at a carriage return or a line feed, only while this is the line feed.
    char linedel = '\n';
};

/// A cursor over a CSV text, which must outlive it. Unquoted cells keep every character; a quoted cell runs to the
/// next quote and drops its escape characters.
class RowParser {
public:
    explicit RowParser(CSVFormat format = {}) : _format(format) {}

    /// Puts back the usual separator, quote and escape character.
    static void formatDefaults(CSVFormat& format) { format = {.linedel = format.linedel}; }

    void set_csv(std::string_view text);
    /// Takes the text and reads its first row.
    std::vector<std::string> parseLine(std::string_view text);
    /// Reads one row and stops on its line end.
    std::vector<std::string> parseFields();
    /// No cell at the end of the text, at a line end, or when a quote is never closed.
    std::optional<std::string> parseField();
    bool isEol(char code) const { return _format.linedel == '\n' && (code == '\r' || code == '\n'); }
    void eatEol();
    bool atEnd() const { return _pos >= _csv.size(); }

private:
    bool atRowEnd() const { return atEnd() || isEol(_csv[_pos]); }
    std::optional<std::string> parseQuotedField();

    CSVFormat _format;
    std::string_view _csv;
    std::size_t _pos = 0;
};

}  // namespace varesk
