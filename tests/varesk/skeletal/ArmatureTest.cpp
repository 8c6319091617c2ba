/*
 * Checks how an armature composes its bones, stacks their displays, switches pictures and keeps
 * its bone tree consistent. Changes to a bone's node or colour reach the display with update(),
 * while changeDisplay() acts at once. Stacking order is read back through shownWidths(), where the
 * width of a picture tells which one it is.
 */
#include <gmock/gmock.h>

#include "SkeletonXml.h"
#include "varesk/skeletal/events/ArmatureEvent.h"

namespace varesk::skeletal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The child has the lower z and so lies behind its parent: the stacking does not follow the tree.
constexpr const char* PARENT_AND_CHILD = R"(<a name='A'>
    <b name='parent' z='2'><d name='w1'/></b><b name='child' parent='parent' x='10' z='1'><d name='w2'/></b></a>)";

TEST(Armature, AChildFollowsItsParentsTurnButNotItsScale) {
    const auto armature = armatureOf(PARENT_AND_CHILD);
    Bone& child = armature->requireBone("child");
    // A node is added to what the skeleton gives, so scaleX becomes 1 + 1 = 2. The child's offset
    // of 10 is stretched to 20 and turned by 90 degrees, to (0, 20), but its own scale stays 1.
    armature->requireBone("parent").node = {.skewX = 90 * DEGREE, .skewY = 90 * DEGREE, .scaleX = 1};
    child.node.pivotX = 3;
    armature->update();

    EXPECT_NEAR(child.global.x, 0, 1e-9);
    EXPECT_NEAR(child.global.y, 20, 1e-9);
    EXPECT_EQ(child.global.scaleX, 1);
    EXPECT_EQ(child.global.skewX, 90 * DEGREE);
    EXPECT_NEAR(child.get_display()->get_y(), 17, 1e-9) << "the pivot lands on the bone";
}

TEST(Armature, RestacksByZOnlyWhenDueAndDropsStrangers) {
    const auto armature = armatureOf(PARENT_AND_CHILD);
    int restacks = 0;
    const auto listener = armature->addEventListener(ArmatureEvent::Z_ORDER_UPDATED, [&] { ++restacks; });
    // A display that belongs to no bone. It survives the first update, as no restacking is due,
    // and is dropped by the one that the returning child causes.
    armature->get_display()->addNew<platform::Sprite>();
    armature->update();
    EXPECT_THAT(shownWidths(*armature), ElementsAre(2, 1, 0));

    armature->requireBone("child").changeDisplay(-1);
    EXPECT_THAT(shownWidths(*armature), ElementsAre(1, 0));
    armature->requireBone("child").changeDisplay(0);
    armature->update();
    EXPECT_THAT(shownWidths(*armature), ElementsAre(2, 1));
    EXPECT_EQ(restacks, 1);
}

TEST(Armature, SwitchesSlotsInPlaceEvenThroughAnEmptyOne) {
    const auto armature =
        armatureOf("<a name='A'><b name='b' x='9'><d name='w1'/><d name='missing'/><d name='w3'/></b></a>");
    Bone& bone = armature->requireBone("b");
    EXPECT_THAT(shownWidths(*armature), ElementsAre(1));
    // An index beyond the last slot picks the last one, here "w3".
    bone.changeDisplay(5);
    EXPECT_THAT(shownWidths(*armature), ElementsAre(3));
    EXPECT_EQ(bone.get_display()->get_x(), 9) << "without being composed again";
    // No atlas has this picture, so the slot is empty; the bone must still find its way back from
    // it.
    bone.changeDisplay(1);
    EXPECT_THAT(shownWidths(*armature), IsEmpty());
    bone.changeDisplay(0);
    EXPECT_THAT(shownWidths(*armature), ElementsAre(1));
}

TEST(Armature, KeepsItsTreeSound) {
    const auto armature = armatureOf(PARENT_AND_CHILD);
    const BonePtr parent = armature->getBone("parent"), child = armature->getBone("child");
    // The parent would become its own descendant.
    EXPECT_THROW(child->addChild(parent), platform::Error);
    // Adding a child again where it already is must not list it twice.
    parent->addChild(child);
    EXPECT_THAT(armature->getBones(), ElementsAre(child, parent));

    // With an unknown parent name the bone moves to the root, which makes the reverse link below
    // legal.
    armature->addBone(child, "nobody");
    EXPECT_EQ(child->get_parent(), nullptr);
    child->addChild(parent);
    EXPECT_EQ(armature->getBones().size(), 2u);

    // Removes the whole branch from the armature, but the link between the two bones remains. The
    // pointers held above keep both alive for the checks.
    armature->removeBoneByName("child");
    EXPECT_THAT(armature->getBones(), IsEmpty());
    EXPECT_THAT(shownWidths(*armature), IsEmpty());
    EXPECT_EQ(parent->get_parent(), child.get());
    EXPECT_EQ(parent->get_armature(), nullptr);
}

TEST(Armature, ABonesOwnColourGoesBeforeTheArmatures) {
    const auto armature = armatureOf(PARENT_AND_CHILD);
    armature->set_colorTransform(platform::ColorTransform{.alphaMultiplier = 0.5});
    // The bone's colour replaces the armature's instead of multiplying with it, which would give
    // 0.125.
    armature->requireBone("child").set_colorTransform(platform::ColorTransform{.alphaMultiplier = 0.25});
    armature->update();
    EXPECT_EQ(armature->requireBone("parent").get_display()->get_alpha(), 0.5);
    EXPECT_EQ(armature->requireBone("child").get_display()->get_alpha(), 0.25);
}

}  // namespace

}  // namespace varesk::skeletal
