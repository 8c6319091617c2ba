/*
 * Checks the text form in which saved values are written: a letter for the kind of value, then its
 * content, with h or g closing a list, map or object. The first two tests send values through
 * encode and decode and expect nothing to change. The others hand decode broken or wasteful text,
 * which must end in a platform::Error.
 */
#include "currentGame/gamestate/SavedText.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Error.h"

namespace currentGame {
namespace {

using Array = SavedValue::Array;
using Map = SavedValue::Map;

// The length before a string counts escaped characters: "a b" becomes a%20b and so y5. A repeated
// string is written as a reference by its index, so the second "x" is R1, after "cpu1" at 0. Whole
// numbers up to 2147483647 get an i, and 2147483648 already needs a d.
TEST(SavedText, WritesAndReadsEveryTag) {
    // Used on its own and as a string inside two maps, where its colons are escaped to %3A.
    const std::string snapshot = "oy14:provincesOwneday2:P1hy8:lastDatev1700000000000g";
    const struct {
        SavedValue value;
        std::string text;
    } cases[] = {
        {Array{SavedValue(), true, false}, "antfh"},
        {Array{0, -1, 770.0, 2147483647, -2147483648.0}, "azi-1i770i2147483647i-2147483648h"},
        {Array{2147483648.0, 16079165660.0, 0.1, -751.37}, "ad2147483648d16079165660d0.1d-751.37h"},
        {Array{"a b", "50%:", "", "-_.!~*'()", "é"}, "ay5:a%20by8:50%25%3Ay0:y9:-_.!~*'()y6:%C3%A9h"},
        {Map{{{"TUTORIAL", 0}, {"MAIN", 1500.5}}}, "by8:TUTORIALzy4:MAINd1500.5h"},
        {Map{{{"cpu1", "x"}, {"cpu2", "x"}}}, "by4:cpu1y1:xy4:cpu2R1h"},
        {SavedValue::Object{{{"provincesOwned", Array{"P1"}}, {"lastDate", SavedValue::Date{1700000000000}}}},
         snapshot},
        {Map{{{"MAIN", Map{{{"player1", snapshot}}}}}},
         "by4:MAINby7:player1y58:oy14%3AprovincesOwneday2%3AP1hy8%3AlastDatev1700000000000ghh"},
        {SavedValue::Instance{
             std::string(SavedPath::SETTINGS),
             {{"difficulty", SavedValue::Enum{std::string(SavedPath::DIFFICULTY_MODE), "DIFFICULT_NORMAL"}}}},
         "cy29:currentGame.settings.Settingsy10:difficulty"
         "wy35:currentGame.settings.DifficultyModey16:DIFFICULT_NORMAL:0g"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SavedText::encode(row.value), row.text);
        // Compares texts and not values, so decoding must keep all that encoding needs, the order
        // of the keys included.
        EXPECT_EQ(SavedText::encode(SavedText::decode(row.text)), row.text);
    }
}

TEST(SavedText, ExtremeNumbersSurvive) {
    using Limits = std::numeric_limits<double>;
    const auto roundTrip = [](double number) {
        // The null after the number shows that reading stops where the number ends.
        return SavedText::decode(SavedText::encode(Array{number, SavedValue()})).asArray().at(0).asNumber();
    };
    for (const double number : {Limits::infinity(), -Limits::infinity(), Limits::max(), Limits::lowest(),
                                -Limits::denorm_min(), 1e21, 1.0 / 3, 1e-7}) {
        EXPECT_EQ(roundTrip(number), number);
    }
    // Checked apart from the others, since NaN does not equal itself.
    EXPECT_TRUE(std::isnan(roundTrip(Limits::quiet_NaN())));
}

// Among the cases are references to strings not seen yet (R1 when only index 0 exists), lengths
// beyond the end, an integer too large for i, a map key that is no string and unknown classes. The
// last one nests 100000 lists and must give an error instead of using up the stack.
TEST(SavedText, RefusesMalformedText) {
    const std::string cases[] = {
        "",
        "?",
        "R0",
        "ay1:aR1h",
        "y5:abc",
        "y-1:a",
        "y99999999999999999999999:a",
        "y2:a%",
        "y3:%zz",
        "ai1",
        "i",
        "i1.5",
        "i99999999999",
        "dinf",
        "v",
        "bi1zh",
        "by1:ah",
        "cy3:Foog",
        "wy3:Fooy14:DIFFICULT_EASY:0",
        "wy35:currentGame.settings.DifficultyModey4:EASY:0",
        "wy35:currentGame.settings.DifficultyModey14:DIFFICULT_EASY:1z",
        std::string(100000, 'a') + std::string(100000, 'h'),
    };
    // Cut to 70 characters so that the nested case does not flood the output.
    for (const auto& text : cases) EXPECT_THROW(SavedText::decode(text), platform::Error) << text.substr(0, 70);
}

TEST(SavedText, RefusesReferencesThatWouldTakeFarMoreMemoryThanTheText) {
    // Each "R0" costs two bytes but stands for 4096. With 2000 repeats, about 8 KB of text would
    // grow to 8,192,000 characters, while 26 come to 106,496 and are accepted.
    const auto repeated = [](int times) {
        std::string text = "ay4096:" + std::string(4096, 'x');
        for (int time = 1; time < times; ++time) text += "R0";
        return text + "h";
    };
    // As often as the snapshots of all members of all realms could be alike.
    EXPECT_EQ(SavedText::decode(repeated(26)).asArray().size(), 26U);
    EXPECT_THROW(SavedText::decode(repeated(2000)), platform::Error);
}

}  // namespace
}  // namespace currentGame
