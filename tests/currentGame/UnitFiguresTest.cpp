/*
 * Loads the cooked skeletons and atlases and holds the art against the unit table. Figures are
 * built through the factory, skinned blue and driven by hand through their movements; the health
 * panels are searched for a movement per value. The manager, the table and the factory are
 * singletons, so the fixture's constructor has to fill them before a test body asks for a unit or
 * an armature.
 */
#include <gmock/gmock.h>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/display/BitmapData.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

using varesk::skeletal::ArmatureManager;

/// The cooked figures and health panels, beside the shipped unit table.
class UnitFigures : public testing::Test {
protected:
    UnitFigures() {
        manager.parseData("img/ui_output/skeleton.xml", "img/ui_output/texture.xml", "img/ui_output/texture.png");
        manager.parseSkeleton("img/units_output/skeleton.xml");
        manager.parseTexture("img/units_output/texture.xml", "img/units_output/texture.png", "blue");
        UnitsConfig::get_instance().load("assets/config/Units.csv");
    }

    ArmatureManager& manager = ArmatureManager::get_instance();
    UnitFactory& factory = UnitFactory::get_instance();
};

TEST_F(UnitFigures, EveryUnitHasItsMovementsAndFitsItsPlaceInLine) {
    const auto ids = UnitsConfig::get_instance().getAllUnitIds();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const auto unit = factory.createUnitById(id);
        unit->skin("blue", "", false);
        const auto& figure = unit->get_armature();
        auto& player = figure->get_animation();
        EXPECT_TRUE(figure->getBone("HealthPanel"));
        // Further movements are allowed. A missing one ends the whole test at this unit, since
        // ASSERT returns, while a failed EXPECT lets the loop go on.
        ASSERT_THAT(player.get_movementList(), testing::IsSupersetOf({"idle", "inactive", "inactive_unready", "move",
                                                                      "attack", "die", "disabled"}));

        // A duel waits for ever on a blow or a death that does not report its end.
        for (const char* movement : {"attack", "die"}) {
            int ends = 0;
            const auto listener = figure->addEventListener(varesk::skeletal::AnimationEvent::COMPLETE, [&] { ++ends; });
            player.gotoAndPlay(movement);
            // Three steps of 0.5 play 1.5 in all, so the movement has to end within that span.
            // Asking for exactly one end also catches a movement that loops and reports again.
            for (int step = 0; step < 3; ++step) figure->advanceTime(0.5);
            EXPECT_EQ(ends, 1) << movement;
        }

        // Sparks and missiles, which fly far to the right, must not widen a portrait.
        player.gotoAndPlay("idle", 0);
        // A step of no length applies the change to idle, so that the bounds are not those of the
        // death just played.
        figure->advanceTime(0);
        const auto bounds = figure->get_display()->getContentBounds();
        EXPECT_LE(bounds.width, 115);
        EXPECT_LE(bounds.height, 110);
        unit->destroy();
    }
}

TEST_F(UnitFigures, BothHealthPanelsShowEveryValue) {
    for (const std::string side : {"Left", "Right"}) {
        const auto panel = manager.requireArmature("Sprites/UI/HealthPanel" + side);
        // The bound is inclusive: 0 and MAX_HEALTH need a movement too, named by the plain number.
        for (int health = 0; health <= Unit::MAX_HEALTH; ++health)
            EXPECT_THAT(panel->get_animation().get_movementList(), testing::Contains(std::to_string(health)));
        EXPECT_THAT(panel->requireChildArmature("Background")->get_animation().get_movementList(),
                    testing::UnorderedElementsAre("active", "inactive"));
    }
}

}  // namespace
}  // namespace currentGame
