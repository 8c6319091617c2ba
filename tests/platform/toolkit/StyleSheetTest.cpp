/*
 * Checks selectors on hand-made paths and then whole sheets, without any component on a stage.
 * Parsing adds rules to a sheet, resolving combines those that match a path for one control state,
 * and malformed input ends in an Error that carries the source name and line.
 */
#include "platform/toolkit/style/StyleSheet.h"

#include <gmock/gmock.h>

#include "platform/core/Error.h"

namespace platform::toolkit {
namespace {

TEST(Selector, MatchesByTypeNameIdAndAncestors) {
    // The path runs from the root to the component itself, with type, name and id in each entry. A
    // selector has to match the last entry, which is why "Box" fails although an ancestor is one.
    const StylePath path{{"Root", "", ""}, {"Box", "", "Window"}, {"VBox", "", ""}, {"Button", "Big", "Ok"}};
    const std::pair<const char*, bool> cases[] = {
        {"Button", true},
        {"Button.Big:over", true},
        {"#Ok", true},
        {"Button.Big#Ok", true},
        {"#Window #Ok", true},
        {"Root VBox Button", true},
        {"Box", false},
        {"Button.Small", false},
        {"Text.Big", false},
        {"VBox Root Button", false},
        {"Button Button", false},
        {"#Other #Ok", false},
    };
    for (const auto& [selector, expected] : cases) EXPECT_EQ(Selector(selector).matches(path), expected) << selector;
}

TEST(StyleSheet, TheMoreSpecificRuleWinsAndThenTheLaterOne) {
    StyleSheet sheet;
    const StylePath path{{"Button", "Big", "Ok"}};
    sheet.parse(R"(
        #Ok { width: 74; height: 74; }
        Button.Big { width: 1; color: #000001; paddingTop: 9; }
        Text, Button { width: 2; color: #000002; padding: 3; }  /* { weakest } */
        Button:over { color: #000003; })",
                "rules");
    EXPECT_EQ(sheet.resolve(path, ControlState::NORMAL).width, Length{74});
    // A second parse adds to the sheet. This rule is as specific as the first #Ok rule and later,
    // so it replaces the width but leaves the height of 74.
    sheet.parse("#Ok { percentWidth: 50; }", "rules");

    const Style& style = sheet.resolve(path, ControlState::NORMAL);
    EXPECT_EQ(style.width, (Length{50, Length::Unit::PERCENT}));
    EXPECT_EQ(style.height, Length{74});
    EXPECT_EQ(style.color, 1);
    // Properties are merged one by one: 9 for the top from Button.Big and 3 for the bottom from
    // the weaker Button rule make 12.
    EXPECT_EQ(style.get_paddingY(), 12);
    // The result for a state holds that state's rules alone, without the normal ones.
    EXPECT_EQ(sheet.resolve(path, ControlState::OVER), Style{.color = 3});
}

TEST(StyleSheet, AFaultIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"A { colour: #FFFFFF; }", "colour"},
        {"A { color: #FFF; }", "#FFF"},
        {"A { width: 4px; }", "4px"},
        {"A { width }", "width"},
        {"A:hover { }", ":hover"},
        {"A > B { }", "selector"},
        {"A. { }", "selector"},
        {"{ width: 1; }", "selector"},
        {"A { width: 1;\nB { }", "expected"},
        {"/* open", "expected"},
        {"A { alignX: top; }", "center"},
        {"A { backgroundImageRect: 1 2; }", "1 2"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT(
            [&] { StyleSheet().parse(std::string("/*\n*/ B { }\n") + text, "skin"); },
            testing::ThrowsMessage<Error>(AllOf(testing::StartsWith("skin, line 3"), testing::HasSubstr(fault))))
            << text;
    }
}

}  // namespace
}  // namespace platform::toolkit
