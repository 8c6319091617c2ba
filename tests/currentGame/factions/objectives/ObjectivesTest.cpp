/*
 * Builds goals from map text such as "capture->Harbour*10" and checks how they are read, described
 * and judged. The fixture loads two soldiers and one building, and the tests then change an owner,
 * a unit or a member's deploy points. Goals are judged through outcome, which sets the shared turn
 * counter to 4 and then to 5. The goals passed to it therefore have a limit of 5, and the two
 * words of its answer stand for either side of that limit.
 */
#include "currentGame/turns/BattleTest.h"

namespace currentGame {

namespace {

class Objectives : public BattleTest {
protected:
    Objectives() {
        loadField({{"SOLDIER", "cpu2", 1, 1, named("Captain")}, {"SOLDIER", "cpu1", 2, 1, named("cpu3")}},
                  {{"City", "player1", 4, 4, named("Harbour")}});
    }

    /// How the objective stands for player1 just before turn 5 and in it.
    static std::string outcome(const std::shared_ptr<Objective>& goal) {
        // The goal is judged for this owner. Harbour is player1's from the start, so a capture
        // goal on it counts as met at once.
        goal->owner = "player1";
        std::string result;
        for (const int turn : {4, 5}) {
            turns().set_currentTurn(turn);
            // Both flags are written out, so a goal that was completed and failed in the same turn
            // would give "completedfailed" and match no expected text.
            result += std::string(turn == 5 ? " " : "") + (goal->isCompleted() ? "completed" : "") +
                      (goal->isFailed() ? "failed" : "") + (goal->isCompleted() || goal->isFailed() ? "" : "open");
        }
        return result;
    }
};

// The text is a verb, "->", a target and an optional "*turns". The limit becomes 1000 when it is
// 0, no number or left out, and anything after a second "->" is ignored.
TEST_F(Objectives, AreReadFromAMapsTextAndDescribeThemselves) {
    const struct {
        const char *text, *description;
        // Null for members and factions, which stand on no single field; hasIndividualTarget must
        // agree with it.
        graph::Center* target;
    } cases[] = {
        {"capture->Harbour*10", "Capture Harbour in less than 10 turns.", &at(4, 4)},
        {"defend->Harbour*0", "Defend Harbour and prevent it from being captured for 1000 turns.", &at(4, 4)},
        {"Capture->Harbour", "", &at(4, 4)},
        {"destroy->Captain*soon", "Destroy Captain in less than 1000 turns.", &at(1, 1)},
        {"capture->Captain", "", &at(1, 1)},
        {"defend->cpu2*5->cpu1*7", "Defend cpu2 and prevent it from being destroyed for 5 turns.", nullptr},
        {"smite->cpu3", "Destroy cpu3 in less than 1000 turns.", nullptr},  // The member, not the unit of that name.
        {"destroy->GREEN*3", "Destroy GREEN faction in less than 3 turns.", nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const auto built = objective(row.text);
        // Stops the test here on null, because the next lines dereference the goal.
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->toString(), row.description);
        EXPECT_EQ(built->get_targetCenter(), row.target);
        EXPECT_EQ(built->hasIndividualTarget(), row.target != nullptr);
    }
    for (const char* text : {"", "Harbour", "capture->", "capture->Atlantis"})
        EXPECT_EQ(objective(text), nullptr) << text;

    // The callback changes the target's name before it is looked up, so "cpu" becomes "cpu1". The
    // number 3 ends up in the id.
    const auto mapped = ObjectiveFactory::get_instance().buildObjectiveFromString(
        "destroy->cpu*2", 3, [](const std::string& name) { return name + "1"; });
    EXPECT_EQ(mapped->get_id() + " " + mapped->toString(), "obj3 Destroy cpu1 in less than 2 turns.");
}

TEST_F(Objectives, ABuildingMustBeTakenBeforeTheLimitOrKeptUntilIt) {
    const auto capture = objective("capture->Harbour*5"), defend = objective("defend->Harbour*5");
    EXPECT_EQ(outcome(capture), "completed open");
    EXPECT_EQ(outcome(defend), "open completed");
    at(4, 4).building->set_owner("squire");
    EXPECT_EQ(outcome(capture), "open failed");
    EXPECT_EQ(outcome(defend), "failed open");
}

TEST_F(Objectives, AMemberOutlastsItsLastUnitAndFactionWhileItHasDeployPoints) {
    const auto unit = objective("destroy->Captain*5"), member = objective("destroy->cpu2*5"),
               faction = objective("destroy->GREEN*5");
    // One deploy point is enough to keep the member goal open after Captain, cpu2's one unit on
    // this field, is gone.
    side("cpu2").deployPoints = 1;
    for (const auto& goal : {unit, member, faction}) EXPECT_EQ(outcome(goal), "open failed");

    setHealth(unitAt(1, 1), 0);
    factions().destroyUnit(unitAt(1, 1));
    EXPECT_EQ(outcome(unit), "completed open");
    // The faction goal does not wait for deploy points: it is completed here while cpu2 still has
    // one.
    EXPECT_EQ(outcome(faction), "completed open");
    EXPECT_EQ(outcome(member), "open failed");
    side("cpu2").deployPoints = 0;
    EXPECT_EQ(outcome(member), "completed open");
}

}  // namespace

}  // namespace currentGame
