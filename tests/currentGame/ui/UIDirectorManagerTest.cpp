/*
 * Checks what the UI director puts on screen: effects on units, sliding sprites, target markers,
 * predictions, messages and HUD switches. The fixture gives it units on a plain layer and, where a
 * test calls openHud, a small layout with two overlays. Time advances only when a test asks, so
 * states during an animation can be checked as well as its end. The last test covers
 * ActivityController, without that fixture.
 */
#include "currentGame/ui/UIDirectorManager.h"

#include "EffectsTest.h"
#include "currentGame/events/SfxEvent.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/ActivityController.h"
#include "currentGame/ui/sfx/SfxSprite.h"
#include "platform/display/Graphics.h"
#include "platform/toolkit/Components.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "support/StageDriver.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {
namespace {

using platform::Point;

class UIDirector : public EffectsTest {
protected:
    // Builds a unit from a minimal table row with the Figure rig. The caller shares ownership with
    // the layer.
    std::shared_ptr<Unit> addUnit() {
        const auto unit = layer->addNew<Unit>(varesk::CSVRow("units", "U",
                                                             {{"ID", "U"},
                                                              {"ARMATURE", "Figure"},
                                                              {"ROLE", "INFANTRY"},
                                                              {"CATEGORY", "INFANTRY"},
                                                              {"UNIT_TYPE", "GROUND"},
                                                              {"ARMOR_TYPE", "SOFT"},
                                                              {"ATK_TYPE", "SWORD"}}));
        unit->skin("ui", "", false);
        return unit;
    }

    // Looks at the topmost child only, so it finds the newest effect, and gives null when that
    // child is no effect. The unit must have at least one child.
    static std::shared_ptr<SfxSprite> effectOn(const Unit& unit) { return unit.get_children().back()->as<SfxSprite>(); }

    // Needed before a test uses HUD components or the overlays. The ids in the layout are the ones
    // the director looks its components up by, so they must match.
    void openHud() {
        const auto view = platform::toolkit::buildLayoutFromText(R"(<vbox>
            <button id="PauseButton" text="Pause"/><button id="EndTurnButton" text="End"/>
            <box id="TextPanel" width="100" height="50"/>
            <box id="MainCenteredMessage"><text id="MessageText"/></box></vbox>)",
                                                                 "hud");
        director.init(overlay, backOverlay, view);
    }

    UIDirectorManager& director = UIDirectorManager::get_instance();
    // Both are children of the layer, which the base class has created by then.
    platform::SpritePtr overlay = layer->addNew<platform::Sprite>(), backOverlay = layer->addNew<platform::Sprite>();
};

TEST_F(UIDirector, DamageShowsItsWholeNumberOnTheUnitOnce) {
    const auto unit = addUnit();
    // The fraction is cut off, not rounded: -3.7 shows "-3", and -0.5 shows "0" without a sign.
    for (const auto& [amount, shown] : {std::pair{-3.7, "-3"}, {-0.5, "0"}}) {
        director.showDamage(*unit, amount);
        EXPECT_EQ(movementOf(*effectOn(*unit)->get_armature(), "Numbers"), shown);
        playOneMovement();
        EXPECT_EQ(effectOn(*unit), nullptr);
    }
}

TEST_F(UIDirector, AnswersEffectEventsOnOccupiedCells) {
    graph::Center cell, emptyCell;
    const auto unit = addUnit();
    cell.content = unit.get();
    for (const auto& [type, effect] : {std::pair{SfxEvent::EVENT_ATTACK_BONUS_LOW, "AttackBonus/Low"},
                                       {SfxEvent::EVENT_ATTACK_BONUS_HIGH, "AttackBonus/High"},
                                       {SfxEvent::EVENT_DEFENSE_BONUS, "DefenseBonus/Normal"},
                                       {SfxEvent::EVENT_HEAL_UNIT, "BuildingHeal"},
                                       {SfxEvent::EVENT_DAMAGE_TAKEN, "DamageTaken"}}) {
        // The cell without a unit goes first and must be passed over quietly. Earlier effects
        // aren't cleared between rounds; the newest lies on top, where effectOn finds it.
        director.dispatchEvent(SfxEvent(type, &emptyCell));
        director.dispatchEvent(SfxEvent(type, &cell));
        EXPECT_THAT(effectOn(*unit)->get_armature()->name, testing::EndsWith(effect));
    }
}

TEST_F(UIDirector, SlidesElementsAwayAndBack) {
    // Gives the layer a size of 100 by 300, from which the distances follow. With the factor 2 it
    // slides 600 up or down, or 200 sideways.
    layer->get_graphics().beginFill(0);
    layer->get_graphics().drawRect(0, 0, 100, 300);
    for (const auto& [direction, hidden] : {std::pair{UIHideDirection::BOTTOM, Point{0, 600}},
                                            {UIHideDirection::TOP, {0, -600}},
                                            {UIHideDirection::LEFT, {-200, 0}},
                                            {UIHideDirection::RIGHT, {200, 0}}}) {
        director.changeSpriteVisibility(layer, false, direction, 0.7, 2);
        EXPECT_FALSE(layer->get_mouseEnabled() || layer->get_mouseChildren()) << "from the start of the slide";
        passSeconds(1);
        EXPECT_EQ(layer->localToGlobal({}), hidden);
        // The last argument keeps the mouse off after the return, which the check at the end of
        // the round confirms.
        director.changeSpriteVisibility(layer, true, direction, 0.7, 2, false);
        passSeconds(1);
        EXPECT_EQ(layer->localToGlobal({}), Point{});
        EXPECT_FALSE(layer->get_mouseEnabled());
    }
}

TEST_F(UIDirector, TargetsAppearInTurnAndLeaveTogether) {
    const auto first = addUnit(), second = addUnit();
    const auto shows = [](const Unit& unit) { return effectOn(unit)->get_armature()->get_display()->get_visible(); };
    director.showTargets({first.get(), second.get()});
    // The second marker follows the first with a delay: it is still unseen after 0.05 seconds and
    // visible after 0.11.
    passSeconds(0.05);
    EXPECT_TRUE(shows(*first));
    EXPECT_FALSE(shows(*second));
    passSeconds(0.06);
    EXPECT_TRUE(shows(*second));
    director.hideTargets();
    // One movement is enough for both, so hiding has no delay from marker to marker.
    playOneMovement();
    EXPECT_FALSE(effectOn(*first) || effectOn(*second));
}

TEST_F(UIDirector, APredictionStandsOverItsUnitOnTheBackOverlay) {
    openHud();
    const auto unit = addUnit();
    unit->set_position(50, 70);
    // Moved off the origin, so that copying the unit's position would fail. To stand over (50,
    // 70), the prediction must sit at (40, 60) within the overlay.
    backOverlay->set_position(10, 10);
    const auto prediction = director.showAttackPrediction(4, 2, *unit);
    EXPECT_EQ(prediction->get_parent(), backOverlay.get());
    EXPECT_EQ(prediction->localToGlobal({}), (Point{50, 70}));
    EXPECT_EQ(movementOf(*prediction->get_armature(), "Defender"), "2");
}

TEST_F(UIDirector, MessagesFadeInAndOut) {
    // Without a HUD there is nowhere to write, and the call must still be harmless.
    director.showMessage("No HUD yet");
    openHud();
    const auto message = director.getComponentForId(UIComponent::MESSAGE);
    director.showMessage("Captured", 2);
    EXPECT_EQ(director.getComponentForId(UIComponent::MESSAGE_TEXT)->get_text(), "Captured");
    // Measured from the call, the checks fall at 0.31, 2.21 and 2.71 seconds. The message is full
    // at 2.21, so its two seconds don't include the fade-in.
    for (const auto& [seconds, alpha] : {std::pair{0.31, 1}, {1.9, 1}, {0.5, 0}}) {
        passSeconds(seconds);
        EXPECT_EQ(message->get_alpha(), alpha);
    }
}

TEST_F(UIDirector, SwitchesButtonsOverlayAndPanels) {
    openHud();
    // Passing false spares the pause button.
    director.deactivateAllButtons(false);
    EXPECT_TRUE(director.getComponentForId(UIComponent::BUTTON_END_TURN)->get_disabled());
    EXPECT_FALSE(director.getComponentForId(UIComponent::BUTTON_PAUSE)->get_disabled());

    director.activateOverlay();
    // An active overlay catches the pointer here, and a switched-off one lets it through to
    // nothing.
    EXPECT_EQ(layer->findMouseTarget({470, 710}), overlay.get());
    director.deactivateOverlay();
    EXPECT_EQ(layer->findMouseTarget({470, 710}), nullptr);

    // Hiding towards the top ends at a shift of -40, and showing from the same side must bring the
    // panel back to exactly 0.
    for (const auto& [visible, shift] : {std::pair{false, -40}, {true, 0}}) {
        director.changePanelVisibility(visible, UIComponent::TEXT_PANEL, UIHideDirection::TOP);
        passSeconds(2);
        EXPECT_EQ(director.getComponentForId(UIComponent::TEXT_PANEL)->get_shift().y, shift);
    }
}

TEST(ActivityController, IsInactiveAfterMoreThanThreeStillSeconds) {
    support::StageDriver driver;
    ActivityController activity(driver.stage());
    // Exactly three seconds still count as active; one millisecond more tips it. That change shows
    // without another update, whereas a pointer move is followed by one before the check.
    passSeconds(3);
    activity.update();
    EXPECT_FALSE(activity.get_isInactive());
    passSeconds(0.001);
    EXPECT_TRUE(activity.get_isInactive());
    driver.moveTo({1, 0});
    activity.update();
    EXPECT_FALSE(activity.get_isInactive());
}

}  // namespace

}  // namespace currentGame
