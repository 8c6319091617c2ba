/*
 * Checks the animations registered for the real UI instead of the fixture rigs. One test compares
 * movement names with the values the game can ask for, so that a missing picture is noticed here.
 * The other puts the effects on one stage, takes a screenshot while they play, and then checks
 * that they all leave.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/ui/sfx/AttackPredictionSprite.h"
#include "currentGame/ui/sfx/TurnMessageSprite.h"
#include "support/game/ScreenDriver.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

using testing::Contains;

class ShippedEffects : public testing::Test {
protected:
    ShippedEffects() { registerUiAnimations(); }

    // Builds the armature and lists the movements of the child rig on the given bone, whose names
    // are the values it can show.
    static std::vector<std::string> movementsOf(const char* armature, const char* bone) {
        const auto owner = varesk::skeletal::ArmatureManager::get_instance().requireArmature(armature);
        return owner->requireChildArmature(bone)->get_animation().get_movementList();
    }

    support::ScreenDriver driver;
};

TEST_F(ShippedEffects, EveryLossColourAndBonusHasItsPicture) {
    loadGlobalTables();
    constexpr double BEST_BONUS = 1.5, BEST_CRITICAL = 2;
    // The largest loss to expect is the strongest attack with both factors at their best. An
    // attack of 10 would need pictures from "0" to "-30", as 10 * 1.5 * 2 is 30.
    const double attack =
        std::max({UnitsConfig::MAX_SOFT_ATTACK(), UnitsConfig::MAX_HARD_ATTACK(), UnitsConfig::MAX_MAGIC_ATTACK()});
    const auto losses = movementsOf("Sprites/UI/DamageTaken", "Numbers");
    for (int loss = 0; loss <= std::ceil(attack * BEST_BONUS * BEST_CRITICAL); ++loss) {
        EXPECT_THAT(losses, Contains(std::to_string(-loss)));
    }
    // Matches exactly, so a colour without a flag fails, and so does a flag without a colour.
    EXPECT_THAT(movementsOf("Sprites/UI/PlayerFlag", "Flag"),
                testing::UnorderedElementsAreArray(FactionMember::COLORS));
    for (const char* badge : {"Sprites/UI/AtkDefBonus/AttackBonus", "Sprites/UI/AtkDefBonus/DefenseBonus"}) {
        // These are the names that StrategicInfoUtils::bonusToString gives for bonuses from -0.5
        // to 0.5.
        EXPECT_THAT(movementsOf(badge, "Text"), testing::ElementsAre("minus50", "minus25", "zero", "plus25", "plus50"));
    }
}

TEST_F(ShippedEffects, EveryEffectLeavesTheStageAgain) {
    const auto layer = driver.stage().addNew<platform::Sprite>();
    const auto place = [&](const std::shared_ptr<SfxSprite>& sprite) {
        // Read before the sprite is added, so the first slot is 0. Rows hold four: slot 5 lands at
        // (180, 310).
        const int slot = layer->get_numChildren();
        layer->addChild(sprite);
        sprite->set_position(60 + slot % 4 * 120, 160 + slot / 4 * 150);
        return sprite;
    };
    for (const std::string name :
         {"UI/DamageTaken", "UI/CriticalDamage", "UI/FirstAttack", "UI/AttackBonus/Low", "UI/AttackBonus/Medium",
          "UI/AttackBonus/High", "UI/DefenseBonus/Normal", "UI/BuildingHeal", "SFX/Explosion"}) {
        const auto sprite = place(std::make_shared<SfxSprite>("Sprites/" + name));
        sprite->changeBone("Numbers", "-12");
        sprite->showAndDestroy();
    }
    place(std::make_shared<AttackPredictionSprite>(7, -10))->showAndDestroy();
    std::vector<std::shared_ptr<SfxSprite>> markers;
    for (const std::string name : {"BattleIcon", "Target", "Tutorial/TapHand"}) {
        markers.push_back(place(std::make_shared<SfxSprite>("Sprites/UI/" + name)));
        markers.back()->show();
    }
    place(std::make_shared<TurnMessageSprite>(28))->show();
    // Early enough to catch the effects in the picture, before the long run below clears them.
    driver.runFor(0.45);
    driver.screenshot("effects", 2);

    driver.runFor(3);
    EXPECT_EQ(layer->get_numChildren(), 3) << "only the markers wait";
    // The markers were shown without being told to leave, so they need this call. Hiding also
    // removes them from the layer.
    for (const auto& marker : markers) marker->hide();
    driver.runFor(1);
    EXPECT_EQ(layer->get_numChildren(), 0);
}

}  // namespace
}  // namespace currentGame
