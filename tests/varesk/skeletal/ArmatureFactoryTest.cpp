/*
 * Checks how atlases are cut into pictures and how the factory builds armatures from registered
 * skeletons and atlases. The factory is one shared instance, and armatureOf() registers data with
 * it before building, so a test can go on to build the same names with another atlas or animation.
 * Both kinds of failure are covered: null for some unknown names, an error for others and for
 * broken data.
 */
#include <gmock/gmock.h>

#include "SkeletonXml.h"
#include "platform/display/Bitmap.h"

namespace varesk::skeletal {
namespace {

using platform::Rectangle;
using testing::ElementsAre;

TEST(TextureAtlas, CutsRegionsAroundTheGivenPivotOrTheirOwn) {
    const auto atlas = atlasOf(R"(<r name='r' x='0' y='0' width='1' height='1'/>
                                  <r name='r' x='10' y='20' width='30' height='40' pX='2'/>)");
    // Of two regions with one name the later wins, and it keeps its own index.
    EXPECT_EQ(atlas->getRegion("r")->tileId, 1);
    const auto cut = BaseFactory::generateTextureDisplay(*atlas, "r", 5, 8)->as<platform::Bitmap>();
    // The pivot becomes the origin, so the picture begins at minus the pivot.
    EXPECT_EQ(cut->getContentBounds(), (Rectangle{-5, -8, 30, 40}));
    EXPECT_EQ(cut->get_region(), (Rectangle{10, 20, 30, 40}));
    // A pivot of NaN falls back to the region's own, for that axis alone: x takes 2 from the
    // region, y keeps the given 3.
    EXPECT_EQ(BaseFactory::generateTextureDisplay(*atlas, "r", platform::NOT_A_NUMBER, 3)->getContentBounds(),
              (Rectangle{-2, -3, 30, 40}));
    EXPECT_EQ(BaseFactory::generateTextureDisplay(*atlas, "missing", 0, 0), nullptr);
    // The height is missing.
    EXPECT_THROW(atlasOf("<r name='r' x='0' y='0' width='1'/>"), platform::Error);
}

TEST(ArmatureFactory, NestedArmaturesShareTheChosenAtlasAndStartTheirFirstMovement) {
    armatureOf(R"(<a name='A'><b name='b'><d name='B' isArmature='1'/></b></a>
                  <a name='B'><b name='b'><d name='w1'/></b></a>)",
               "<a name='B'><mov name='first'><b name='b'><f/></b></mov><mov name='second'/></a>");
    auto& factory = ArmatureManager::get_instance();
    factory.addTextureAtlas(atlasOf("<r name='w1' x='0' y='0' width='7' height='1'/>"), "red");

    // The default atlas has "w1" 1 wide and "red" has it 7 wide, so a 7 proves that the choice was
    // passed down to the nested armature.
    const auto nested = factory.buildArmature("A", {}, {}, "red")->requireChildArmature("b");
    EXPECT_THAT(shownWidths(*nested), ElementsAre(7));
    EXPECT_EQ(nested->get_animation().get_movementID(), "first");
    EXPECT_THAT(factory.buildArmature("A", "Spinner")->get_animation().get_movementList(), ElementsAre("spin"))
        << "an animation may come from another skeleton";
}

TEST(ArmatureFactory, UnknownNamesGiveNothingAndBrokenDataIsAnError) {
    armatureOf("<a name='A'><b name='b'><d name='w1'/></b></a><a name='B'><b name='b'><d/></b></a>");
    auto& factory = ArmatureManager::get_instance();
    // An armature that is not found is answered with null, whereas an unknown atlas or a display
    // without a name stops the build with an error.
    EXPECT_EQ(factory.buildArmature("C"), nullptr);
    EXPECT_EQ(factory.buildArmature("A", {}, "ui"), nullptr);
    EXPECT_THROW(factory.buildArmature("A", {}, {}, "mauve"), platform::Error);
    EXPECT_THROW(factory.buildArmature("B"), platform::Error);
    EXPECT_THAT([&] { factory.addSkeletonData(std::make_shared<SkeletonData>()); },
                testing::ThrowsMessage<platform::Error>("Unnamed data!"));
}

TEST(ArmatureFactory, ColourAtlasesShareOneReading) {
    auto& factory = support::loadFixtureRigs();
    for (const char* colour : {"red", "blue"}) {
        factory.parseTexture("img/ui_output/texture.xml", "img/ui_output/texture.png", colour);
    }
    // Needed first, since two nulls would pass as equal below.
    ASSERT_NE(factory.getTextureAtlas("red"), nullptr);
    EXPECT_EQ(factory.getTextureAtlas("red"), factory.getTextureAtlas("blue"));
}

}  // namespace

}  // namespace varesk::skeletal
