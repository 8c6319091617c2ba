/*
 * Runs small texts through the reader until it has no next row and compares all the rows with the
 * expected ones.
 */
#include "varesk/csvparser/StringReader.h"

#include <gtest/gtest.h>

TEST(StringReader, ReadsTheDialectOfTheTables) {
    using Rows = std::vector<std::vector<std::string>>;
    // A lone \r ends a row, and a blank line between rows vanishes while one at the start gives an
    // empty row.
    const std::pair<std::string_view, Rows> cases[] = {
        {"", {}},
        {"a,,b\ra,", {{"a", "", "b"}, {"a", ""}}},
        {"a,b\r\n\r\nc\n", {{"a", "b"}, {"c"}}},
        {" a ,b\"c", {{" a ", "b\"c"}}},
        {"\"x,y\",\"1\n2\"", {{"x,y", "1\n2"}}},
        {R"("a""b",c)", {{"a", "b\"", "c"}}},
        {R"("\n\\\",z)", {{"n", "z"}}},
        {"\na", {{}, {"a"}}},
        {"a,\"open\nb", {{"a", ""}}},
        {"\"open", {{}}},
    };
    for (const auto& [text, expected] : cases) {
        Rows rows;
        for (varesk::StringReader reader(text); reader.hasNext();) rows.push_back(reader.next());
        EXPECT_EQ(rows, expected) << text;
    }
}
