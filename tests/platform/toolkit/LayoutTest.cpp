/*
 * Builds small layouts from markup text and checks where their components end up, how large they
 * are and which style they get. Tests go through build, look a component up by id and compare
 * plain numbers. Except in the test that counts layouts, no frame runs between a change and the
 * check, so a read has to bring a pending layout up to date by itself. Component types and skin
 * rules go into the shared Toolkit instance, and must be there before the markup that relies on
 * them is built.
 */
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/toolkit/Components.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/Toolkit.h"
#include "support/StageDriver.h"

namespace platform::toolkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ComponentPtr build(std::string_view xml) {
    return buildLayoutFromText(xml, "test.xml");
}

// The component's own origin is mapped to global coordinates, so offsets of all its parents are
// included. The result holds copied numbers and stays valid after the layout is gone.
std::vector<double> boxOf(const Component& component) {
    const Point corner = component.localToGlobal({});
    return {corner.x, corner.y, component.get_width(), component.get_height()};
}

TEST(Layout, ContainersSizeAndPlaceTheirChildren) {
    const struct {
        const char* xml;
        // Worked examples: right alignment with padding 10 gives x = 10 + 80 - 20 + 3 = 73. Two
        // children of 100% share what the fixed one leaves, (140 - 20) / 2 = 60. In the continuous
        // row, 20 + 2 + 20 + 2 + 20 = 64 exceeds 50, so the third child drops to y = 10 + 2 = 12.
        // Without a parent, 50% and 25% come to 240 and 200, which is a room of 480 by 800.
        std::vector<double> expected;  // x, y, width and height of "it"
    } cases[] = {
        {"<box id='it' width='50%' height='25%'/>", {0, 0, 240, 200}},
        {"<box width='100' height='60' padding='10' horizontalAlign='right'><S id='it' alignY='center' x='3'/></box>",
         {73, 25, 20, 10}},
        {"<vbox id='it' spacing='5' padding='2'><S/><S visible='false' width='99'/><S/></vbox>", {0, 0, 24, 29}},
        {"<vbox height='100' spacing='-4' verticalAlign='bottom'><S id='it'/><S/></vbox>", {0, 84, 20, 10}},
        {"<vbox height='100' spacing='5'><S/><S id='it' height='100%'/><S/></vbox>", {0, 15, 20, 70}},
        {"<hbox width='140'><S/><S width='100%'/><S id='it' width='100%'/></hbox>", {80, 0, 60, 10}},
        {"<hbox width='100' spacing='10' horizontalAlign='center'><S/><S id='it'/></hbox>", {55, 0, 20, 10}},
        {"<box><S/><box id='it' width='100%' height='100%'/></box>", {0, 0, 20, 10}},
        {"<box width='0' horizontalAlign='center'><box id='it'><S/></box></box>", {-10, 0, 20, 10}},
        {"<box id='it' autoSize='false' width='5'><S/></box>", {0, 0, 5, 0}},
        {"<grid columns='2' spacing='1'><S width='50'/><S height='30'/><S/><S id='it'/></grid>", {51, 31, 20, 10}},
        {"<grid columns='2'><S/><S/><box><S width='90'/></box><S id='it'/></grid>", {20, 10, 20, 10}},
        {"<continuoushbox width='50' spacing='2'><S/><S/><S id='it'/></continuoushbox>", {0, 12, 20, 10}},
        {"<absolute id='it'><S x='25' y='37'/></absolute>", {0, 0, 45, 47}},
        {"<stack selectedIndex='1' id='it'><S width='99'/><S/></stack>", {0, 0, 20, 10}},
    };
    // A child of 20 by 10 unless its markup says otherwise, which keeps the expected sums free of
    // font and image sizes.
    struct Small : Component {
        Small() : Component("Small") { _defaults = {.width = Length{20}, .height = Length{10}}; }
    };
    Toolkit::get_instance().get_registry().registerComponent<Small>("S");
    for (const auto& [xml, expected] : cases) EXPECT_EQ(boxOf(build(xml)->require("it")), expected) << xml;
}

// With the shift of 5, the second box stands at 30 + 5 = 35 once the first is 30 high, at 5 when
// the first is hidden, and at 7 + 5 = 12 below the inserted box. The shift is added to the place
// the layout gives and is not overwritten by it.
TEST(Layout, ChangesShowAtTheNextReadAndKeepAShiftMadeByCode) {
    const auto view = build("<vbox><box id='a' height='10'/><box id='b' height='10'/></vbox>");
    Component& second = view->require("b");
    const auto plain = second.addNew<Sprite>();
    second.set_y(second.get_y() + 5);

    view->require("a").set_height(30);
    EXPECT_EQ(plain->localToGlobal({}).y, 35);
    view->require("a").set_visible(false);
    EXPECT_EQ(second.get_y(), 5);
    view->addComponentAt(build("<box height='7'/>"), 1);
    EXPECT_EQ(view->get_height(), 17);
    EXPECT_EQ(second.get_y(), 12);
    view->removeComponentAt(1);
    EXPECT_EQ(view->get_height(), 10);

    view->set_visible(false);
    Root root;
    root.addComponent(view);
    // The first box is still hidden here, so the height of 44 comes from the second alone.
    second.set_height(44);
    EXPECT_EQ(view->get_height(), 44) << "a hidden component still has its size";
}

TEST(Layout, OnlyRealChangesCostALayoutOrReportAResize) {
    struct Counting : Box {
        int layouts = 0;
        // The call is counted and then passed on, so the children are still placed as in a plain
        // Box.
        void arrange(const Rectangle& inner) override {
            ++layouts;
            Box::arrange(inner);
        }
    };
    support::StageDriver driver;
    const auto view = driver.stage().addNew<Counting>();
    const auto text = view->addNew<Text>("Gold");
    int resizes = 0;
    const auto listening = view->listenToResize([&] { ++resizes; });

    for (int frame = 0; frame < 3; ++frame) {
        // Setting a value that is already there must not invalidate the layout, and a colour has
        // no influence on size. Three frames therefore add up to the one first layout.
        text->set_text("Gold");
        text->set_color(0xFFCC00);
        text->set_visible(true);
        text->set_disabled(false);
        driver.step();
        driver.capture();
    }
    EXPECT_THAT((std::array{view->layouts, resizes}), ElementsAre(1, 1));
    // Two changes before the next frame are settled by one layout and reported as one resize,
    // hence 2 and 2 in total.
    text->set_text("More");
    text->set_text("More gold");
    driver.step(2);
    EXPECT_THAT((std::array{view->layouts, resizes}), ElementsAre(2, 2));
}

TEST(Layout, ATextWrapsOrShrinksToItsRoom) {
    const auto view = build(R"(<vbox width="100">
        <text id="wrapped" wrapLines="true" text="Several words that need more than one line"/>
        <hbox><box width="30"/><text id="shrunk" text="Far too long for it"/></hbox>
        <text id="short" text="Hi"/></vbox>)");
    for (const char* id : {"wrapped", "shrunk", "short"}) {
        const Text& text = view->require<Text>(id);
        // The small excess over 100 allows for rounding when a text is scaled down.
        EXPECT_LE(text.get_x() + text.get_width(), 100.001) << id;
        EXPECT_FALSE(text.get_textField().get_overflows()) << id;
        // One side is made a std::string so that the characters are compared and not two pointers.
        EXPECT_EQ(text.get_textField().get_numLines() > 1, id == std::string("wrapped")) << id;
        EXPECT_EQ(text.get_textField().get_fitScale() < 1, id == std::string("shrunk")) << id;
    }
}

// The drawing reaches from -20 to 20 and from -10 to 10 around its origin. Aligned by bounds, its
// right edge meets 100, so the origin is at 80, and its top meets 0, so the origin is at 10 + 4 =
// 14. Aligned by origin, the origin itself goes to 100, with only the shift of 4 below the top.
TEST(Layout, ASpriteIsAlignedByItsBoundsOrItsOrigin) {
    for (const auto& [anchor, expected] : {std::pair{"bounds", Point{80, 14}}, {"origin", Point{100, 4}}}) {
        const auto view =
            build(fmt::format("<spritecontainer width='100' horizontalAlign='right' anchor='{}'/>", anchor));
        const auto sprite = std::make_shared<Sprite>();
        sprite->get_graphics().beginFill(0);
        sprite->get_graphics().drawRect(-20, -10, 40, 20);
        sprite->set_y(4);
        view->as<SpriteContainer>()->set_sprite(sprite);
        EXPECT_EQ(sprite->localToGlobal({}), expected) << anchor;
    }
}

// The layout's Box rule beats the skin's #a rule although an id is more specific, because the
// source counts first: height 2 over 1. The attribute then gives paddingTop 3 over 2, and the
// disabled state gives 4 over 3. Disabling or renaming the parent has to restyle the child too.
TEST(Layout, StylesComeFromSkinThenLayoutThenAttributesThenState) {
    Toolkit::get_instance().get_styles().parse(
        "#a { width: 1; height: 1; padding: 1; } #a:disabled { paddingTop: 4; } #outer #a { spacing: 5; }", "skin");
    const auto view = build(R"(<box color="#123456"><style>Box { height: 2; padding: 2; }</style>
                                   <box id="a" paddingTop="3"/></box>)");
    const auto values = [&view] {
        const Style& style = view->require("a").get_style();
        return std::array{style.width->value, style.height->value, *style.paddingTop, style.spacingX.value_or(0)};
    };
    EXPECT_THAT(values(), ElementsAre(1, 2, 3, 0));
    // The inner box has no colour of its own and takes it from its parent.
    EXPECT_EQ(view->require("a").get_style().color, 0x123456);
    view->set_disabled(true);
    view->set_id("outer");
    EXPECT_THAT(values(), ElementsAre(1, 2, 4, 5));
    EXPECT_EQ(build("<box/>")->get_height(), 0) << "a layout's rules stay in it";
}

TEST(Layout, AnExpandableTitleKeepsClearOfItsFrameUnlessARuleSaysOtherwise) {
    const auto titleOf = [](std::string_view xml) {
        // The built layout lives until the end of this full expression, so the numbers must be
        // taken within it.
        return boxOf(build(xml)->require("it").as<ExpandablePanel>()->get_titleButton());
    };
    const auto framed = titleOf("<expandablepanel id='it' text='More'/>");
    const auto tight =
        titleOf("<box><style>Button.expandable { padding: 0; }</style><expandablepanel id='it' text='More'/></box>");
    // Both titles have the same text, so the difference is the padding alone: 20 for left and
    // right together, 10 for top and bottom.
    EXPECT_EQ(framed[2] - tight[2], 20);
    EXPECT_EQ(framed[3] - tight[3], 10);
}

TEST(Layout, AFaultNamesTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "test.xml, line 1"},
        {"<box>\n<text></box>", "test.xml, line 2"},
        {"<box>\n\n<label/></box>", "test.xml, line 3: unknown element <label>"},
        {"<box widht='1'/>", "test.xml, line 1: unknown property \"widht\""},
        {"<text>Hello</text>", "test.xml, line 1: text belongs"},
        {"<grid columns='0'/>", "test.xml, line 1: a grid"},
        {"<image resource='lost.png'/>", "lost.png"},
        {"<box backgroundImage='lost.png'/>", "test.xml: "},
    };
    for (const auto& [xml, fault] : cases)
        EXPECT_THAT([&] { build(xml); }, ThrowsMessage<Error>(HasSubstr(fault))) << xml;
    // The id exists but belongs to a text, so asking for it as a Button is reported like a missing
    // component.
    EXPECT_THAT([] { build("<box><text id='Ok'/></box>")->require<Button>("Ok"); },
                ThrowsMessage<Error>(HasSubstr("test.xml: no component \"Ok\"")));
}

}  // namespace
}  // namespace platform::toolkit
