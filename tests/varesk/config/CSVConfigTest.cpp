/*
 * Checks which rows and cells a CSV table keeps over two loads, and that the XML config throws on
 * malformed text.
 */
#include "varesk/config/CSVConfig.h"

#include <gmock/gmock.h>

#include "varesk/config/XmlConfig.h"

using namespace varesk;

TEST(CSVConfig, KeepsTheLastRowOfEachIdInFileOrderAndThenAnnouncesIt) {
    CSVConfig table;
    std::vector<std::string> announced;
    const auto listener = table.addEventListener(platform::Event::COMPLETE, [&] { announced = table.getAllIds(); });
    table.loadData("ID\ngone");
    // Replaces the first table, so "gone" disappears. B keeps its first place but takes the cells
    // of its later row, the quoted comma stays inside one cell, and the short row A has no COST to
    // require.
    table.loadData("NAME,ID,COST\nfirst,B,1\nshort,A\nsecond,B,\"1,5\",extra");

    EXPECT_THAT(announced, testing::ElementsAre("B", "A"));
    EXPECT_EQ(table.get_rows().at("B").get("COST"), "1,5");
    EXPECT_THAT([&] { table.get_rows().at("A").require("COST"); },
                testing::ThrowsMessage<platform::Error>(testing::HasSubstr("row \"A\", column COST")));
}

TEST(XmlConfig, RefusesMalformedText) {
    XmlConfig config;
    config.loadData("<a b='1'/>");
    EXPECT_EQ(config.xml.child("a").attribute("b").as_int(), 1);
    EXPECT_THROW(config.loadData("<a><b></a>"), platform::Error);
}
