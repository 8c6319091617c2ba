/*
 * Writes small files into a folder placed in front of the game's assets, and checks what the asset
 * and symbol readers make of them. `create` wraps a piece of library XML, resets `Symbols` and
 * makes `TestMc`, so the symbol tests differ only in their XML and in what they look at on the
 * resulting clip.
 */
#include "platform/assets/Assets.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/assets/Symbols.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Has a folder of its own in front of the game's assets.
class AssetsTest : public testing::Test {
protected:
    AssetsTest() { Assets::get_instance().addRoot(_root); }
    ~AssetsTest() override { fs::remove_all(_root); }

    void write(const fs::path& id, std::string_view bytes) {
        fs::create_directories((_root / id).parent_path());
        std::ofstream(_root / id, std::ios::binary) << bytes;
    }

    MovieClipPtr create(std::string_view library) {
        write("symbols/test/library.xml", fmt::format("<symbols>\n{}</symbols>", library));
        // Without the reset, a second call in one test would meet the libraries read for the
        // first.
        resetSingleton<Symbols>();
        return Symbols::create("TestMc");
    }

    // The process id keeps apart test processes that run side by side. Tests in one process share
    // the path, so the destructor removes the folder before the next.
    const fs::path _root = fs::temp_directory_path() / fmt::format("corvantis-assets-{}", getpid());
};

TEST_F(AssetsTest, FindsFilesByEitherIdInTheFrontmostRoot) {
    EXPECT_THAT(Assets::getText("assets/fonts.xml"), HasSubstr("<fonts"));
    // The first three bytes are a UTF-8 byte order mark, which the returned text must not contain.
    write("fonts.xml", "\xEF\xBB\xBFmine");
    EXPECT_EQ(Assets::getText("fonts.xml"), "mine");
    EXPECT_FALSE(Assets::exists("fonts"));
    EXPECT_THAT([] { Assets::getBitmapData("ui/absent.png"); }, ThrowsMessage<Error>(HasSubstr("ui/absent.png")));
}

TEST_F(AssetsTest, PicturesHaveHalfTheirPixelSizeAndNameTheirFileWhenBroken) {
    const std::string png = BitmapData(60, 20, 0x80FF0000, 1).encodePng();
    write("whole.png", png);
    const BitmapDataPtr picture = Assets::getBitmapData("whole.png");
    EXPECT_EQ(picture, Assets::getBitmapData("assets/whole.png"));
    EXPECT_EQ(picture->get_rect(), (Rectangle{0, 0, 30, 10}));
    // These pixels are premultiplied: red 0xFF at alpha 0x80 is held as 0x80, and `getPixel32`
    // turns it back into 0xFF.
    EXPECT_EQ(picture->get_pixels()[0], 0x80800000);
    picture->releasePixels();
    EXPECT_EQ(picture->getPixel32(29, 9), 0x80FF0000);

    // Keeps the header and the first four bytes of the picture data, so the file starts as a sound
    // PNG and breaks off while it is decoded.
    write("cut.png", png.substr(0, png.find("IDAT") + 8));
    write("text.png", "no picture");
    for (const char* id : {"cut.png", "text.png"}) {
        EXPECT_THAT([id] { Assets::getBitmapData(id)->get_pixels(); }, ThrowsMessage<Error>(HasSubstr(id)));
    }

    Sprite screen;
    for (const char* id : {"cut.png", "whole.png"}) screen.addNew<Bitmap>(Assets::getBitmapData(id));
    BitmapData canvas(30, 10);
    canvas.draw(screen);
    EXPECT_EQ(canvas.getPixel32(5, 5), 0x80FF0000) << "a picture known to be broken is left out";
}

using SymbolsTest = AssetsTest;

TEST_F(SymbolsTest, FramesChooseAmongChildrenOfANestedSymbol) {
    write("dot.png", BitmapData(20, 10).encodePng());
    const MovieClipPtr clip = create(R"(
        <symbol name="TestMc"><use symbol="TestButtonMc" name="buy" x="7" label="Buy" frame="over"/></symbol>
        <symbol name="TestButtonMc" labels="idle over:3 pressed" frames="6">
          <param name="label"/> <param name="price" default="5"/>
          <image name="small" src="dot.png" width="40" anchor="0.5 1" on="idle 5-6"/>
          <rect name="large" width="90" height="30" fill="#FF0000 #00FF0080" on="over"/>
          <text name="text" text="{label} for {price}" width="10" height="10"/>
        </symbol>)");
    const auto button = clip->child<MovieClip>("buy");
    EXPECT_EQ(button->child<TextField>("text")->get_text(), "Buy for 5");
    // On the frame `over` the small picture is hidden and must not count: it would stretch the
    // bounds to the left as far as 7 - 20 = -13.
    EXPECT_EQ(clip->getContentBounds(), (Rectangle{7, 0, 90, 30}));
    // The height follows the width in the picture's 2 to 1 shape, and the anchor puts the middle
    // of the lower edge at the origin.
    EXPECT_EQ(button->child<DisplayObject>("small")->getContentBounds(), (Rectangle{-20, -20, 40, 20}));

    std::string shown;
    for (int frame = 1; frame <= 6; ++frame) {
        button->gotoAndStop(frame);
        shown += button->getChildByName("small")->get_inFrame() ? '#' : '.';
    }
    // The label `over` sits on frame 3, so `idle` covers frames 1 and 2; with `5-6` added, the
    // small picture is left out of 3 and 4 alone.
    EXPECT_EQ(shown, "##..##");
    EXPECT_THAT(Symbols::names(), AllOf(testing::Contains("TestMc"), testing::Not(testing::Contains("TestButtonMc"))));
}

TEST_F(SymbolsTest, RingsBarsAndKeysFollowTheFrame) {
    const MovieClipPtr clip = create(R"(
        <symbol name="TestMc" frames="100">
          <ring x="50" y="50" radius="40" stroke="#FF0000" strokeWidth="10" caps="flat"/>
          <bar x="100" width="10" height="100" grow="up"><rect width="10" height="100" fill="#0000FF"/></bar>
          <path name="arrow" d="M0,0 L9,0 0,9Z" fill="#00FF00">
            <key frame="21" x="120"/> <key frame="41" x="160" ease="linear"/>
          </path>
        </symbol>)");
    const DisplayObjectPtr arrow = clip->getChildByName("arrow");
    // The value of the first key, at frame 21, already holds on the frames before it.
    EXPECT_EQ(arrow->get_x(), 120);
    clip->gotoAndStop(26);
    // Frame 26 is 5 of the 20 frames on from key 21 to key 41, so the arrow has gone a quarter of
    // the 40 units.
    EXPECT_EQ(arrow->get_x(), 130);

    BitmapData picture(200, 100);
    picture.draw(*clip);
    // At frame 26 of 100 the ring and the bar are about a quarter full. The ring is painted at its
    // upper right but not at its lower right, and the bar ends near y = 75, between the two points
    // tested.
    EXPECT_EQ(picture.getPixel32(78, 22), 0xFFFF0000);
    EXPECT_EQ(picture.getPixel32(78, 78), 0U);
    EXPECT_EQ(picture.getPixel32(105, 76), 0xFF0000FF);
    EXPECT_EQ(picture.getPixel32(105, 72), 0U);
    EXPECT_EQ(picture.getPixel32(132, 2), 0xFF00FF00);
}

TEST_F(SymbolsTest, AFaultNamesTheFileTheLineAndItself) {
    const struct {
        const char *content, *fault;
    } cases[] = {
        {R"(<clip>)", "mismatch"},
        {R"(<blob/>)", "unknown element"},
        {R"(<text colour="#000000"/>)", "unexpected attribute colour"},
        {R"(<text x="1O"/>)", "\"1O\" is not a number"},
        {R"(<text color="red"/>)", "\"red\" is not a colour"},
        {R"(<text font="Absent"/>)", "Absent"},
        {R"(<text text="{who}"/>)", "unknown parameter"},
        {R"(<text on="2"/>)", "no frame 2"},
        {R"(<area width="5"/>)", "height is missing"},
        {R"(<image src="absent.png"/>)", "absent.png"},
        {R"(<path d="M0 0 L5" fill="#000000"/>)", "middle of a command"},
        {R"(<use symbol="AbsentMc"/>)", "AbsentMc"},
        {R"(<use symbol="TestMc"/>)", "contains itself"},
        {R"(</symbol><symbol name="TestMc">)", "a second symbol"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { create(fmt::format(R"(<symbol name="TestMc">{}</symbol>)", row.content)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("symbols/test/library.xml:2"), HasSubstr(row.fault))));
    }
}

TEST(ShippedSymbols, CanAllBeMade) {
    for (const std::string& name : Symbols::names()) EXPECT_NO_THROW(Symbols::create(name)) << name;
}

}  // namespace
}  // namespace platform
