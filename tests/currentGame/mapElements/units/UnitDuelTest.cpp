/*
 * Lets units strike each other and compares their health with what their pictures show. A unit
 * with a skin swings first and its blow lands when the animation ends, so those tests advance the
 * shared WorldClock; a unit without a skin strikes at once. Damage is the attacker's power times a
 * factor, less what the defender absorbs times a second factor.
 */
#include <gmock/gmock.h>

#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/display/BitmapData.h"
#include "support/game/FixtureRealm.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace currentGame {
namespace {

using varesk::skeletal::WorldClock;

class Units : public testing::Test {
protected:
    Units() {
        support::loadFixtureTables();
        support::loadFixtureFigures();
    }

    static UnitFactory& factory() { return UnitFactory::get_instance(); }

    static std::shared_ptr<Unit> skinned(const std::string& id, bool faceLeft) {
        auto unit = factory().createUnitById(id);
        unit->skin("red", "", faceLeft);
        return unit;
    }

    // Time passes in steps of 0.05 seconds, so that an animation goes through its frames and its
    // end is noticed between two steps.
    static void animate(double seconds) {
        for (double done = 0; done < seconds; done += 0.05) WorldClock::clock().advanceTime(0.05);
    }

    /// The stick figures show a value as the place of the topmost picture of a panel or an effect.
    static platform::Point markerOf(platform::DisplayObjectPtr object) {
        while (const auto sprite = object->as<platform::Sprite>()) object = sprite->get_children().back();
        return {object->get_x(), object->get_y()};
    }
    static double shownHealth(const Unit& unit) { return markerOf(unit.getChildAt(0)).x; }
    static double shownLoss(const Unit& unit) { return markerOf(unit.get_children().back()).x; }
    // A unit with a skin has two lasting children, the panel and the figure; whatever exceeds them
    // is an effect.
    static int effectCount(const Unit& unit) { return unit.get_numChildren() - 2; }
};

TEST_F(Units, ABlowLandsWhenTheSwingEnds) {
    const auto attacker = skinned("SOLDIER", false);
    const auto defender = skinned("SOLDIER", true);

    attacker->strategicAttack(*defender, 1.5, 0.75);
    animate(0.2);
    EXPECT_FALSE(attacker->get_attackEnded());
    EXPECT_EQ(defender->get_health(), 10);

    animate(0.3);
    EXPECT_TRUE(attacker->get_attackEnded());
    EXPECT_EQ(attacker->get_armature()->get_animation().get_movementID(), "inactive");
    // The blow takes 6 * 1.5 - 2 * 0.75 = 7.5 from 10. The panel rounds the remaining 2.5 up to 3,
    // and the effect shows the difference between the shown values, 3 - 10 = -7.
    EXPECT_DOUBLE_EQ(defender->get_health(), 2.5);
    EXPECT_EQ(shownHealth(*defender), 3);
    EXPECT_EQ(shownLoss(*defender), -7);

    defender->strategicAttack(*attacker, 1, 1);
    animate(2);
    // Power falls with health, but only in part: 0.7 + 0.3 * 2.5 / 10 = 0.775.
    EXPECT_DOUBLE_EQ(attacker->get_health(), 10 - (6 * 0.775 - 2)) << "a hurt unit strikes more weakly";
    EXPECT_DOUBLE_EQ(defender->get_health(), 2.5) << "a blow lands once";
}

TEST_F(Units, DamageShowsWholePointsAndOverkill) {
    const Unit& attacker = *factory().getPrototypeFor("KNIGHT");
    // A soldier absorbs a fifth of his health.
    const struct {
        double health, power, healthAfter;
        std::optional<double> loss;
    } cases[] = {
        {10, 2, 10, std::nullopt},
        {10, 2.4, 9.6, 0},
        {3, 6.1, 0, -5},
    };
    for (const auto& row : cases) {
        const auto unit = factory().createUnitById("SOLDIER");
        // An absorption factor of 0 lets the full amount through, which sets the starting health
        // exactly. It comes before the skin, so the picture starts from that value.
        unit->strategicDamage(attacker, 10 - row.health, 0);
        unit->skin("red", "", true);

        unit->strategicDamage(attacker, row.power, 1);
        animate(0.1);
        EXPECT_DOUBLE_EQ(unit->get_health(), row.healthAfter);
        EXPECT_EQ(shownHealth(*unit), std::ceil(row.healthAfter));
        EXPECT_EQ(effectCount(*unit) > 0 ? std::optional(shownLoss(*unit)) : std::nullopt, row.loss) << row.power;
    }
}

TEST_F(Units, ACriticalHitIsHalfAgainToTwiceAsHard) {
    // The archer's chance is a half; a peasant absorbs 1.5 of the 5 that she deals.
    const struct {
        double chanceDraw, strengthDraw, factor;
        int effects;
    } cases[] = {{0.5, 0.9, 1, 1}, {0.49, 0, 1.5, 2}, {0, 0.9, 1.95, 2}};
    for (const auto& row : cases) {
        const auto archer = factory().createUnitById("ELF ARCHER");
        const auto peasant = skinned("PEASANT", true);
        platform::scriptRandom({row.chanceDraw, row.strengthDraw});
        archer->strategicAttack(*peasant, 1, 1);
        EXPECT_DOUBLE_EQ(peasant->get_health(), 10 - (5 * row.factor - 1.5));
        EXPECT_EQ(effectCount(*peasant), row.effects);
    }
}

TEST_F(Units, TheFallenReleaseTheirPictureAfterDying) {
    const auto knight = factory().createUnitById("KNIGHT");
    const auto peasant = skinned("PEASANT", true);
    knight->strategicAttack(*peasant, 2, 1);
    EXPECT_TRUE(peasant->get_isDead());
    animate(0.5);
    EXPECT_EQ(peasant->get_armature()->get_animation().get_movementID(), "die");

    animate(1);
    EXPECT_EQ(peasant->get_armature(), nullptr);
    EXPECT_EQ(peasant->get_numChildren(), 0);
    EXPECT_EQ(WorldClock::clock().animCount(), 0);
    // Destroying a unit that has already let go of its picture must do no harm.
    peasant->destroy();
}

TEST_F(Units, ASwingSurvivesTheEndOfEitherSide) {
    auto first = skinned("SOLDIER", false);
    auto second = skinned("SOLDIER", true);
    first->strategicAttack(*second, 1, 1);
    // The attacker ends in the middle of its swing, and the blow must not land afterwards.
    first->destroy();
    animate(1);
    EXPECT_EQ(second->get_health(), 10);

    second->strategicAttack(*first, 1, 1);
    // The target's last pointer in this test goes while the swing runs; the attacker still has to
    // finish.
    first.reset();
    animate(1);
    EXPECT_TRUE(second->get_attackEnded());
}

TEST_F(Units, FacingLeftMirrorsTheFigureAndMovesThePanel) {
    const auto unit = skinned("SOLDIER", false);
    EXPECT_EQ(unit->getChildAt(0)->get_x(), -5);
    EXPECT_EQ(markerOf(unit->getChildAt(0)).y, 1) << "the left panel";

    unit->skin("blue", "", true);
    EXPECT_EQ(unit->get_numChildren(), 2) << "the earlier picture is gone";
    EXPECT_EQ(unit->get_armature()->get_display()->get_scaleX(), -1);
    EXPECT_EQ(unit->getChildAt(0)->get_x(), 5);
    EXPECT_EQ(markerOf(unit->getChildAt(0)).y, 2) << "the right panel";
}

TEST_F(Units, PicturesAreDrawnOncePerScaleColourAndPose) {
    const auto picture = factory().getBitmapForId("PEASANT", 0.63, "blue");
    EXPECT_EQ(picture->get_rect(), (platform::Rectangle{0, 0, 12, 18}));
    EXPECT_NE(picture->getPixel32(6, 9), 0U);
    EXPECT_EQ(factory().getRegisteringPointForId("PEASANT"), (platform::Point{-10, -30}));

    // "idle" is the pose used when none is named, so this finds the picture drawn above, while
    // another scale, colour or pose gives a new one.
    EXPECT_EQ(factory().getBitmapForId("PEASANT", 0.63, "blue", "idle"), picture);
    EXPECT_NE(factory().getBitmapForId("PEASANT", 0.8, "blue"), picture);
    EXPECT_NE(factory().getBitmapForId("PEASANT", 0.63, "red"), picture);
    EXPECT_NE(factory().getBitmapForId("PEASANT", 0.63, "blue", "disabled"), picture);
    // The point is asked for by id alone, so it follows the pose drawn last, which was "disabled".
    EXPECT_EQ(factory().getRegisteringPointForId("PEASANT").y, -40) << "the pose moves the bones";
    EXPECT_EQ(WorldClock::clock().animCount(), 0);
}

TEST_F(Units, UnknownKindsGiveNoUnitAndAPlaceholderPicture) {
    EXPECT_EQ(factory().createUnitById("DRAGON"), nullptr);
    EXPECT_EQ(factory().getPrototypeFor("DRAGON"), nullptr);
    const auto placeholder = platform::Assets::getBitmapData("ui/img/null.png");
    EXPECT_THAT(factory().getBitmapsForUnits({"DRAGON", "SCARECROW"}), testing::ElementsAre(placeholder, placeholder));
}

}  // namespace
}  // namespace currentGame
