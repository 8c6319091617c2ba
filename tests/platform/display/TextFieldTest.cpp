/*
 * Checks text layout by its measures and by the pixels it draws: widths, line breaks, shrinking to
 * fit and alignment. Where the reported numbers are not enough, inkOf() renders the field and
 * finds the box around its visible pixels.
 */
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace platform {
namespace {

double widthOf(std::string_view text, const TextFormat& format = {}) {
    return TextField(text, format).get_width();
}

/// The box around the pixels that the field draws, in its own coordinates.
Rectangle inkOf(TextField& field) {
    // Room on each side, so that ink outside the field's box is caught and not cut off.
    constexpr int MARGIN = 20;
    BitmapData picture(field.get_width() + 2 * MARGIN, field.get_height() + 2 * MARGIN, 0, 1);
    picture.draw(field, Matrix{}.translate(MARGIN, MARGIN));
    Rectangle ink;
    for (double y = 0; y < picture.get_height(); ++y) {
        for (double x = 0; x < picture.get_width(); ++x) {
            // The top byte is the alpha, so only pixels more than about half opaque count. Picture
            // pixel (25, 23) becomes the unit box at (5, 3).
            if (picture.getPixel32(x, y) >> 24 > 128) ink = ink.united({x - MARGIN, y - MARGIN, 1, 1});
        }
    }
    return ink;
}

TEST(TextField, GivesAllDigitsOneWidthAndFindsFontsByIdOrFamily) {
    EXPECT_DOUBLE_EQ(widthOf("111"), widthOf("808"));
    EXPECT_DOUBLE_EQ(widthOf("Castle", {"assets/ui/font/Enchanted Land.ttf", 30}),
                     widthOf("Castle", {"Enchanted Land", 30}));
    // The clear difference in width proves that the named font was really used.
    EXPECT_LT(widthOf("Castle", {"Enchanted Land", 30}), 0.7 * widthOf("Castle", {"", 30}));
    // Size 4 measures like 12, so small sizes are raised to a minimum.
    EXPECT_DOUBLE_EQ(widthOf("Castle", {"", 4}), widthOf("Castle", {"", 12}));
    EXPECT_ANY_THROW(widthOf("Castle", {"No such family"}));
}

TEST(TextField, BreaksLines) {
    // The room is exactly one "iron and" wide. Spaces at a line's end need no room, a word that is
    // too long is split, and \r\n counts as one break.
    const double room = widthOf("iron and");
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1},
                 {"iron and", 1},
                 {"iron and   ", 1},
                 {"iron and oak", 2},
                 {"iron and   iron and", 2},
                 {"a\n\nb\r\nc", 4},
                 {"ironandironandiron", 3},
                 {"bad \xFF\xC3 bytes", 2}};
    for (const auto& row : cases) {
        TextField field(row.text);
        field.set_wordWrap(true);
        field.set_width(room);
        EXPECT_EQ(field.get_numLines(), row.lines) << row.text;
        // Only the width is fixed, so the text gets more lines instead of shrinking.
        EXPECT_EQ(field.get_fitScale(), 1) << row.text;
        EXPECT_FALSE(field.get_overflows()) << row.text;
    }
}

TEST(TextField, ShrinksIntoItsBoxAndGrowsBack) {
    TextField field("Mythological Monster", {.size = 24});
    field.setSize(140, 30);
    EXPECT_LT(field.get_fitScale(), 0.8);
    EXPECT_NEAR(inkOf(field).get_right(), 138, 3);

    field.set_wordWrap(true);
    field.setSize(140, 44);
    EXPECT_EQ(field.get_numLines(), 2);
    EXPECT_LE(inkOf(field).get_bottom(), 45);

    // The scale is worked out anew for each text, so a short one returns to full size.
    field.set_text("Hero");
    EXPECT_EQ(field.get_fitScale(), 1);
    field.setSize(0, 0);
    EXPECT_TRUE(field.get_overflows());
}

TEST(TextField, AlignsInItsBox) {
    TextField field("HH", {.size = 20, .align = TextAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE});
    field.setSize(100, 60);
    EXPECT_LT((inkOf(field).get_center() - Point{50, 30}).get_length(), 1.2);

    field.set_format({.size = 20, .align = TextAlign::RIGHT, .verticalAlign = VerticalAlign::BOTTOM});
    EXPECT_NEAR(inkOf(field).get_right(), 100, 2);
    // The letter H has no descender, so its ink ends about 4 above the bottom of the box.
    EXPECT_NEAR(inkOf(field).get_bottom(), 56, 2);
}

}  // namespace
}  // namespace platform
