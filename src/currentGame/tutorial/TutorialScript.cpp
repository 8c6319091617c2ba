/*
 * Holds the battle lesson as constant tables and finds the list for one turn and one member. Small
 * builders set the flags of the actions, the tables string them together, and `SCRIPTS` pairs the
 * player's list with the opponent's. `actionsFor` hands out views into these tables, which live as
 * long as the program. Cells carry over from turn to turn, so changing where a unit stops also
 * means changing the later actions that expect it there.
 */
#include "currentGame/tutorial/TutorialScript.h"

#include "currentGame/factions/FactionMember.h"

namespace currentGame::TutorialScript {

namespace {

constexpr TutorialAction tapCell(platform::Point cell, std::string_view text) {
    return {.showFocus = true, .isHexa = true, .clickOn = cell, .text = text};
}

// Used where the tap makes a unit act or switches it to attack mode. Selecting a unit or placing
// the mortar goes through `tapCell`, which does not wait.
constexpr TutorialAction tapAndWait(platform::Point cell, std::string_view text) {
    return {.showFocus = true, .isHexa = true, .clickOn = cell, .text = text, .needsUnlock = true};
}

constexpr TutorialAction tapDeployButton(std::string_view text) {
    return {.showFocus = true, .toggleDeploy = true, .text = text};
}

constexpr TutorialAction tapEndTurn(std::string_view text) {
    return {.showFocus = true, .text = text};
}

constexpr TutorialAction clickCell(platform::Point cell) {
    return {.isHexa = true, .clickOn = cell};
}

constexpr TutorialAction clickAndWait(platform::Point cell) {
    return {.isHexa = true, .clickOn = cell, .needsUnlock = true};
}

// All defaults: no focus and no cell. Only its place at the end of a list makes it end the turn.
constexpr TutorialAction END_TURN{};

constexpr TutorialAction PLAYER_MOVES[] = {
    tapCell({6, 4},
            "Welcome to Brimward.\nThis tutorial will guide you on the game basis.\nClick on any unit to select it."),
    tapAndWait({8, 6}, "Now you can move it."),
    tapEndTurn("Once you finished moving all your units you have to end your turn."),
};

constexpr TutorialAction PLAYER_CAPTURES[] = {
    tapCell({8, 6}, "You can capture buildings with your infantry.\n\nLet's do it, but first select it."),
    tapAndWait({9, 7}, "Move into the city to capture it."),
    tapEndTurn("Next turn the city will be ours!\n\nIt's time to end your turn."),
};

// The infantry is tapped twice on {9, 7}, to select it and then to enter attack mode. Its target
// on {10, 7} is the enemy that `OPPONENT_ATTACKS` moved there.
constexpr TutorialAction PLAYER_DEPLOYS[] = {
    tapCell({9, 7},
            "The enemy infantry attacked us!\nFortunately the captured city healed us (+2 each turn)\n"
            "Let's counter-attack, select your infantry."),
    tapAndWait({9, 7}, "Click again to activate attack mode."),
    tapAndWait({10, 7}, "Select the enemy infantry."),
    tapDeployButton("It's time to call for reinforcements!\n\nLet's deploy an mortar to support the infantry."),
    {.showFocus = true, .selectDeploy = true, .text = "Select the mortar."},
    tapCell({6, 6},
            "Place it in the deploy area.\nDeployed units have to wait one turn until they can perform any action."),
    tapDeployButton("Close the deploy panel."),
    tapEndTurn("You can now end your turn."),
};

constexpr TutorialAction PLAYER_AIMS[] = {
    tapCell({6, 6}, "The mortar is out of range, let's move it to a better position.\nSelect the mortar."),
    tapAndWait({9, 6}, "Move it to the designated position."),
    tapEndTurn("mortar can't attack once is moved, needs one turn to aim\nLet's wait a turn to attack."),
};

constexpr TutorialAction PLAYER_FINISHES[] = {
    tapCell({9, 6}, "The enemy is retreating!\nIt's time to use your mortar long range attack to weaken them."),
    tapAndWait({9, 6}, "Click again to activate attack mode."),
    tapAndWait({11, 6}, "Select the enemy infantry."),
    tapCell({9, 7}, "It's time to finish the job, select your infantry."),
    tapAndWait({10, 6}, "Place it in attack range."),
    tapAndWait({11, 6}, "Attack!"),
    {.text = "Well done!"},
};

// The enemy goes from {12, 10} to {11, 8}, then to {10, 7} to attack {9, 7}, then back to {11, 6},
// where `PLAYER_FINISHES` targets it.
constexpr TutorialAction OPPONENT_ADVANCES[] = {clickCell({12, 10}), clickAndWait({11, 8}), END_TURN};
constexpr TutorialAction OPPONENT_ATTACKS[] = {clickCell({11, 8}), clickAndWait({10, 7}), clickAndWait({9, 7}),
                                               END_TURN};
constexpr TutorialAction OPPONENT_RETREATS[] = {clickCell({10, 7}), clickAndWait({11, 6}), END_TURN};
constexpr TutorialAction OPPONENT_WAITS[] = {END_TURN};

struct TurnScript {
    std::span<const TutorialAction> player, opponent;
};

// Indexed by turn from 0. An extra row would not compile, but a forgotten one would silently leave
// empty lists.
constexpr TurnScript SCRIPTS[TURNS] = {
    {PLAYER_MOVES, OPPONENT_ADVANCES}, {PLAYER_CAPTURES, OPPONENT_ATTACKS}, {PLAYER_DEPLOYS, OPPONENT_RETREATS},
    {PLAYER_AIMS, OPPONENT_WAITS},     {PLAYER_FINISHES, OPPONENT_WAITS},
};

}  // namespace

std::span<const TutorialAction> actionsFor(int turn, std::string_view memberId) {
    // Turn 4 is the last with a script; 5 gives an empty span. This check must come before the
    // unguarded indexing below.
    if (turn < 0 || turn >= TURNS) return {};
    if (memberId == FactionMember::PRIMARY_ID) return SCRIPTS[turn].player;
    if (memberId == FactionMember::TUTORIAL_ID) return SCRIPTS[turn].opponent;
    return {};
}

}  // namespace currentGame::TutorialScript
