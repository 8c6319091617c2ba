/*
 * Follows effect sprites from creation to removal: one steered by director events, a gauge stepped
 * by calls, and a banner that leaves on its own. Time moves only through playOneMovement, so each
 * check knows which movement is running.
 */
#include "EffectsTest.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "currentGame/ui/sfx/CastleActivity.h"
#include "currentGame/ui/sfx/TurnMessageSprite.h"

namespace currentGame {
namespace {

using SfxSprites = EffectsTest;

TEST_F(SfxSprites, WaitOnTheDirectorFromShowToDestruction) {
    const auto sprite = layer->addNew<SfxSprite>("Sprites/UI/Target", true, "appear", "vanish");
    int destructions = 0;
    const auto listener = sprite->addEventListener(SfxSprite::EVENT_DESTROYED, [&] { ++destructions; });
    auto& director = UIDirectorManager::get_instance();

    // Hiding before the first show must not use the sprite up: it stays unseen and can still
    // appear.
    director.dispatchEvent(platform::Event("vanish"));
    EXPECT_FALSE(sprite->get_armature()->get_display()->get_visible());
    director.dispatchEvent(platform::Event("appear"));
    playOneMovement();
    EXPECT_TRUE(sprite->get_armature()->get_display()->get_visible());
    EXPECT_EQ(movementOf(*sprite->get_armature()), "idle");

    director.dispatchEvent(platform::Event("vanish"));
    playOneMovement();
    EXPECT_EQ(layer->get_numChildren(), 0);
    EXPECT_EQ(clock.animCount(), 0);
    // The sprite is already destroyed but still held here, so late calls are legal and must not
    // announce a second destruction.
    sprite->hide();
    sprite->destroy();
    EXPECT_EQ(destructions, 1);
}

TEST_F(SfxSprites, TheGaugeMovesOneLevelAtATime) {
    const auto gauge = layer->addNew<CastleActivity>();
    std::string levels = movementOf(*gauge->get_armature());
    // Starting at 0, the targets give 1, 2, 2, 3, 2, 1: one step towards the target per call, or
    // none when it is reached.
    for (const int target : {7, 7, 2, 7, 0, 0}) {
        gauge->adjustActivity(target);
        levels += movementOf(*gauge->get_armature());
    }
    EXPECT_EQ(levels, "0122321");
}

TEST_F(SfxSprites, TheTurnBannerShowsItsDigitsAndLeavesByItself) {
    // A single digit leaves the second place at "none", and turns above 99 show as 99.
    for (const auto& [turn, digits] : {std::pair{0, "0 none"}, {7, "7 none"}, {10, "1 0"}, {250, "9 9"}}) {
        const auto banner = layer->addNew<TurnMessageSprite>(turn);
        banner->show();
        const Armature& armature = *banner->get_armature();
        EXPECT_EQ(movementOf(armature, "FirstNumber") + " " + movementOf(armature, "SecondNumber"), digits);
    }
    // The banner's three movements take one second in all. Two calls advance about 0.89 seconds,
    // so all four banners remain; the third reaches 1.33.
    playOneMovement();
    playOneMovement();
    EXPECT_EQ(layer->get_numChildren(), 4);
    playOneMovement();
    EXPECT_EQ(layer->get_numChildren(), 0);
}

}  // namespace

}  // namespace currentGame
