/*
 * Checks how skeleton XML becomes data: lenient reading of attributes, bones moved into their
 * parents' space, frames turned into seconds and key frames stored as differences from the bone's
 * pose. Most tests pass a fragment through skeletonOf(), or through movementOf() if they need a
 * single movement, and look at the resulting records. The last one checks that data which could
 * not be built or played is refused with an error naming the armature.
 */
#include <gmock/gmock.h>

#include "SkeletonXml.h"
#include "varesk/skeletal/utils/XmlReading.h"

namespace varesk::skeletal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::NanSensitiveDoubleEq;

constexpr double NaN = platform::NOT_A_NUMBER;

// The movement asked for must be called "m". The pose of "b" is not zero, so that the subtraction
// from its key frames shows, and "other" is there to be left without a track.
std::shared_ptr<const MovementData> movementOf(std::string_view movement) {
    return skeletonOf("<a name='A'><b name='b' x='5' cX='2' z='3'/><b name='other'/></a>",
                      fmt::format("<a name='A'>{}</a>", movement))
        ->getAnimationData("A")
        ->getMovementData("m");
}

// The default applies when the attribute is missing, not when it is empty or unreadable: that
// gives NaN. As a boolean, empty text, "0", "null" and "false" are false and other text is true. A
// number may have spaces before it and a unit after it.
TEST(XMLDataParser, ReadsNumbersAndBooleansLeniently) {
    const struct {
        const char* attribute;
        double number;
        bool boolean;
    } cases[] = {{"", 7, true},
                 {"v=''", NaN, false},
                 {"v='0'", 0, false},
                 {"v='null'", NaN, false},
                 {"v='false'", NaN, false},
                 {"v='no'", NaN, true},
                 {"v=' -1.5px'", -1.5, true}};
    for (const auto& row : cases) {
        const auto document = documentOf(fmt::format("<e {}/>", row.attribute));
        EXPECT_THAT(getNumber(document.first_child(), "v", 7), NanSensitiveDoubleEq(row.number)) << row.attribute;
        EXPECT_EQ(getBoolean(document.first_child(), "v", true), row.boolean) << row.attribute;
    }
}

TEST(XMLDataParser, TakesBonesIntoTheirParentsSpaceAndOrdersThemByLevel) {
    const auto armature = skeletonOf(R"(<a name='A'>
        <b name='child' parent='root' x='110' y='50' kX='120' kY='90' z='-3'/> text <!-- comment -->
        <b name='orphan' parent='nobody' x='4' z='5'/>
        <b name='root' x='100' y='50' kX='90' kY='90'/>
        <b name='early' parent='root' z='-2001'/></a>)")
                              ->getArmatureData("A");
    // The level is weighed against z: "early" comes before its own parent because of its very low
    // z, while "child" at -3 still comes after both roots.
    EXPECT_THAT(armature->get_boneNames(), ElementsAre("early", "root", "orphan", "child"));
    const BoneTransform child = armature->getBoneData("child")->node;
    // The child lies 10 to the right of a root turned by 90 degrees, so in the root's space it is
    // at (0, -10), and its skew is 120 - 90 = 30. That the child is written before its parent does
    // not matter.
    EXPECT_NEAR(child.x, 0, 1e-9);
    EXPECT_NEAR(child.y, -10, 1e-9);
    EXPECT_NEAR(child.skewX, 30 * DEGREE, 1e-9);
    // An unknown parent is dropped, and the bone keeps its coordinates as a root.
    EXPECT_EQ(armature->getBoneData("orphan")->parent, "");
    EXPECT_EQ(armature->getBoneData("orphan")->node, (BoneTransform{.x = 4, .scaleX = 1, .scaleY = 1, .z = 5}));
}

TEST(XMLDataParser, ReadsARepeatedNameIntoTheSameRecord) {
    const auto skeleton = skeletonOf(R"(<a name='A'><b name='b'><d name='p' pX='1'/></b></a><a name='B'/><a/>
                                        <a name='A'><b name='b'><d name='p' pX='2'/></b></a>)");
    // The armature without a name is skipped, and the second "A" adds to the first: its display is
    // appended, while the pivot read last wins.
    EXPECT_THAT(skeleton->get_armatureNames(), ElementsAre("A", "B"));
    EXPECT_THAT(skeleton->getArmatureData("A")->getBoneData("b")->displayNames, ElementsAre("p", "p"));
    EXPECT_EQ(skeleton->getDisplayData("p")->pivotX, 2);
}

TEST(XMLDataParser, TurnsFramesIntoSeconds) {
    const auto plain = movementOf("<mov name='m' dr='1'/>");
    // A movement of a single frame is a still pose and has no duration; its blend and tween times
    // default to one frame.
    EXPECT_EQ(plain->duration, 0);
    EXPECT_EQ(plain->durationTo, FRAME);
    EXPECT_EQ(plain->durationTween, FRAME);
    EXPECT_TRUE(std::isnan(plain->tweenEasing));

    const auto cut = movementOf("<mov name='m' dr='2.9' to='0.5'><f dr='1.5' evt='e'/></mov>");
    // A movement's length is cut to whole frames, from 2.9 to 2, but blend times and key frames
    // keep their fractions.
    EXPECT_EQ(cut->duration, 2 * FRAME);
    EXPECT_EQ(cut->durationTo, 0.5 * FRAME);
    EXPECT_EQ(cut->frames.at(0).duration, 1.5 * FRAME);
}

TEST(XMLDataParser, StoresKeyFramesAsOffsetsAndHidesBonesWithoutATrack) {
    const auto movement = movementOf(R"(<mov name='m'><b name='b' sc='-2' dl='0.25'>
        <f x='5' cX='2' z='3'/><f x='6' twE=''><colorTransform aM='50' r='9'/></f></b></mov>)");
    const auto track = movement->getMovementBoneData("b");
    // A scale that is not positive is replaced by 1, and a delay of 0.25 is stored as the rest of
    // the pass, 0.75.
    EXPECT_EQ(track->scale, 1);
    EXPECT_EQ(track->delay, 0.75);
    // The first key equals the bone's pose, so nothing is left.
    EXPECT_EQ(track->frames[0].node, BoneTransform{});
    EXPECT_EQ(track->frames[0].tweenEasing, 0);
    // x is 6 - 5 = 1. Missing values count as scale 1 and z 0, which gives 1 - 2 = -1 and 0 - 3 =
    // -3.
    EXPECT_EQ(track->frames[1].node, (BoneTransform{.x = 1, .scaleX = -1, .z = -3}));
    // An empty easing means no tween, unlike a missing one, which is 0 and linear.
    EXPECT_TRUE(std::isnan(track->frames[1].tweenEasing));
    // Multipliers are given in percent, offsets as they are.
    EXPECT_EQ(track->frames[1].colorTransform, (platform::ColorTransform{.alphaMultiplier = 0.5, .redOffset = 9}));
    // A bone without a track is hidden during the movement.
    EXPECT_EQ(movement->getMovementBoneData("other"), MovementBoneData::HIDE_DATA);
}

TEST(XMLDataParser, RefusesWhatCouldNotBeBuiltOrPlayedAndNamesTheArmature) {
    const char* const oneBone = "<a name='A'><b name='b'/></a>";
    // Cycles are found across several bones or armatures. Key frames "take no time" if all last 0,
    // and also if they are vanishingly short beside a movement of 2147483647 frames.
    const struct {
        const char *armatures, *movement, *message;
    } cases[] = {
        {"<a name='A'><b name='b' parent='c'/><b name='c' parent='b'/></a>", "", "cycle"},
        {"<a name='A'><b name='b'><d name='B' isArmature='1'/></b></a>"
         "<a name='B'><b name='b'><d name='A' isArmature='1'/></b></a>",
         "", "nests itself"},
        {"", "<mov name='m'/>", "not defined"},
        {oneBone, "<mov name='m'><b name='c'><f/></b></mov>", "no bone \"c\""},
        {oneBone, "<mov name='m'><b name='b'><f dr='0'/><f dr='0'/></b></mov>", "take no time"},
        {oneBone, "<mov name='m'><f dr='0'/></mov>", "take no time"},
        {oneBone, "<mov name='m' dr='2147483647'><b name='b'><f/><f/></b></mov>", "take no time"},
        {oneBone, "<mov name='m'><f dr='2'/><f dr='-1'/></mov>", "no valid duration"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { skeletonOf(row.armatures, fmt::format("<a name='A'>{}</a>", row.movement)); },
                    testing::ThrowsMessage<platform::Error>(AllOf(HasSubstr("\"A\""), HasSubstr(row.message))));
    }
    // Frames are divided by the rate to get seconds, so a missing, zero or unreadable rate is
    // refused.
    for (const char* root : {"<s/>", "<s frameRate='0'/>", "<s frameRate='fast'/>"}) {
        EXPECT_THROW(XMLDataParser::parseSkeletonData(documentOf(root).first_child()), platform::Error) << root;
    }
}

}  // namespace

}  // namespace varesk::skeletal
