/*
 * Builds the script of a first game as a map from step id to record. The `next` lists only ever
 * lead forward, mostly one step at a time, with shortcuts for a player who attacks early, closes
 * the tabs early or starts the battle without shuffling. From the opened castle on, each step
 * invalidates an earlier one, so that repeating an old action does not bring its hint back. Steps
 * without highlights show no hand, and those with `visible = false` have no speech either.
 */
#include "currentGame/tutorial/TutorialStepRecord.h"

#include "currentGame/tutorial/TutorialStepEvent.h"

namespace currentGame {

// Each call builds a fresh map in which no step is marked `shown`. The keys are views of the
// static ids, so they stay valid however long the map lives.
TutorialScript firstGameScript() {
    using Step = TutorialStepEvent;
    using enum TutorialCoordinate;

    // In the order of a run that follows every hint.
    TutorialScript script;
    script[Step::STEP_INTRO] = {
        .text = "Welcome to Corvantis!\nChoose your difficulty level, Easy and Normal are recommended",
        .next = {Step::STEP_CHOSE_DIFFICULTY},
    };
    // Silent step that bridges the wait between the choice of difficulty and the loaded map.
    script[Step::STEP_CHOSE_DIFFICULTY] = {
        .visible = false,
        .next = {Step::STEP_LOAD_TUTORIAL_MAP},
    };
    // A player may attack at once, which skips the whole castle lesson. Merely looking at the
    // enemy castle reports `STEP_READY_TO_ATTACK_P2`, and that leaves the hand on the first
    // castle.
    script[Step::STEP_LOAD_TUTORIAL_MAP] = {
        .text = "This is the current Realm.\nYou control the blue castle.\nTap it to open the castle options.",
        .next = {Step::STEP_OPEN_CASTLE_POPUP, Step::STEP_ATTACK_P2},
        .ignore = {Step::STEP_READY_TO_ATTACK_P2},
        .highlights = {FIRST_CASTLE},
    };
    // Either target opens the management screen, so both get a hand. Nothing is invalidated yet:
    // the map step is closed only once the castle is open.
    script[Step::STEP_OPEN_CASTLE_POPUP] = {
        .text = "Tap the castle again or the pickaxe button\nto open the management screen.",
        .next = {Step::STEP_OPEN_CASTLE, Step::STEP_ATTACK_P2},
        .highlights = {FIRST_CASTLE, INFRASTRUCTURE_DETAIL_BUTTON},
    };
    // From here through `STEP_ARMY_TAB`, every step also accepts `STEP_CLOSE_TABS`. Closing the
    // screen after buying the mine, say, goes straight to the hint about the enemy castle and
    // leaves out the training.
    script[Step::STEP_OPEN_CASTLE] = {
        .text = "You have to improve buildings to generate gold.\nTap on the Mine to upgrade it.",
        .next = {Step::STEP_BUY_GOLD_MINE, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_LOAD_TUTORIAL_MAP},
        .highlights = {ROCK_MINE},
    };
    // Opening one of the other two tabs is no progress, but the hand stays on the right one. The
    // steps that point at `TRAIN_TAB` and `ARMY_TAB` do the same.
    script[Step::STEP_BUY_GOLD_MINE] = {
        .text = "Congratulations!\nWe now have a continuous source of income.\nIt's time to build an army!",
        .next = {Step::STEP_FACTORY_TAB, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_OPEN_CASTLE},
        .ignore = {Step::STEP_ARMY_TAB, Step::STEP_TRAIN_TAB},
        .highlights = {FACTORY_TAB},
    };
    script[Step::STEP_FACTORY_TAB] = {
        .text = "Each building unlocks different units.\nUnlock Peasants by upgrading the Town.",
        .next = {Step::STEP_UNLOCK_PEASANT, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_BUY_GOLD_MINE},
        .highlights = {TOWN},
    };
    script[Step::STEP_UNLOCK_PEASANT] = {
        .text = "Well done!\n\nNow we will train some Peasants.",
        .next = {Step::STEP_TRAIN_TAB, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_FACTORY_TAB},
        .ignore = {Step::STEP_ARMY_TAB, Step::STEP_FACTORY_TAB},
        .highlights = {TRAIN_TAB},
    };
    script[Step::STEP_TRAIN_TAB] = {
        .text = "Select the Peasant.\nYou can compare stats between different units.",
        .next = {Step::STEP_PEASANT_SELECTED, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_UNLOCK_PEASANT},
        .highlights = {SELECT_PEASANT},
    };
    script[Step::STEP_PEASANT_SELECTED] = {
        .text = "Tap here to start its training.\nYou can queue up to 5 more.",
        .next = {Step::STEP_TRAIN_PEASANT, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_TRAIN_TAB},
        .highlights = {TRAIN_PEASANT},
    };
    // Nothing to tap here: the step waits for the training to finish, so it has no highlights.
    script[Step::STEP_TRAIN_PEASANT] = {
        .text = "Training takes some time to complete. Advanced units requires more time than basic, cheaper units.",
        .next = {Step::STEP_TRAINED_PEASANT, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_PEASANT_SELECTED},
    };
    script[Step::STEP_TRAINED_PEASANT] = {
        .text = "Excellent!\nYou trained your first unit, let's take a look at our army.",
        .next = {Step::STEP_ARMY_TAB, Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_TRAIN_PEASANT},
        .ignore = {Step::STEP_FACTORY_TAB, Step::STEP_TRAIN_TAB},
        .highlights = {ARMY_TAB},
    };
    script[Step::STEP_ARMY_TAB] = {
        .text =
            "These are all your available units ready for combat.\nNotice that I brought my better soldiers to help "
            "you.",
        .next = {Step::STEP_CLOSE_TABS},
        .invalidates = {Step::STEP_TRAINED_PEASANT},
        // Here and on the map, further Peasants leave the queue by themselves: the player has not strayed.
        .ignore = {Step::STEP_TRAINED_PEASANT},
        .highlights = {CLOSE_TABS},
    };
    // May be reached from any of the castle steps, yet it invalidates only the last of them. The
    // skipped ones cannot return, since no `next` list from here on names them.
    script[Step::STEP_CLOSE_TABS] = {
        .text = "Tap on an enemy castle to get intel about it's organization and troops",
        .next = {Step::STEP_READY_TO_ATTACK_P2},
        .invalidates = {Step::STEP_ARMY_TAB},
        .ignore = {Step::STEP_LOAD_TUTORIAL_MAP, Step::STEP_TRAINED_PEASANT},
        .highlights = {SECOND_CASTLE},
    };
    script[Step::STEP_READY_TO_ATTACK_P2] = {
        .text =
            "We can attack anytime, but if we wait until\nour army is organized we'll have an attack bonus.\nAttack "
            "when you are ready!",
        .next = {Step::STEP_ATTACK_P2},
        .invalidates = {Step::STEP_CLOSE_TABS},
        .ignore = {Step::STEP_TRAINED_PEASANT},
        .highlights = {SECOND_CASTLE, ATTACK_DETAIL_BUTTON},
    };
    // Reached from the map, the castle popup or the intel on the enemy castle. It stays silent
    // until the battle has loaded.
    script[Step::STEP_ATTACK_P2] = {
        .visible = false,
        .next = {Step::STEP_P2_BATTLE_LOADED},
        .invalidates = {Step::STEP_READY_TO_ATTACK_P2},
    };
    // Shuffling is optional: starting the battle right away skips `STEP_P2_READY_TO_BATTLE`.
    script[Step::STEP_P2_BATTLE_LOADED] = {
        .text = "Each unit attacks in turn until is defeated. You can rearrange units by tapping the shuffle button.",
        .next = {Step::STEP_P2_READY_TO_BATTLE, Step::STEP_START_P2_BATTLE},
        .invalidates = {Step::STEP_ATTACK_P2},
        .highlights = {SHUFFLE},
    };
    script[Step::STEP_P2_READY_TO_BATTLE] = {
        .text = "Good job!\n\nWe are now ready to start the battle!",
        .next = {Step::STEP_START_P2_BATTLE},
        .invalidates = {Step::STEP_P2_BATTLE_LOADED},
        .highlights = {PLAY},
    };
    script[Step::STEP_START_P2_BATTLE] = {
        .text = "If you feel that you will lose the battle, you can use the retreat button to save some units.",
        .next = {Step::STEP_P2_BATTLE_ENDED},
        .invalidates = {Step::STEP_P2_READY_TO_BATTLE},
    };
    script[Step::STEP_P2_BATTLE_ENDED] = {
        .text = "Well done!\n\nI'm confident that you'll be a great general.",
        .next = {Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2},
        .invalidates = {Step::STEP_START_P2_BATTLE},
        .highlights = {CLOSE_BATTLE},
    };
    // Use the constant, as its text ends in a blank; a key typed without it would be a different
    // entry.
    script[Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2] = {
        .text = "Remember:\nUpgrade, Recruit and Conquer!\nGood luck!",
        .next = {Step::STEP_END},
        .invalidates = {Step::STEP_P2_BATTLE_ENDED},
    };
    // No `next`: the script ends here, with the general hidden.
    script[Step::STEP_END] = {
        .visible = false,
        .invalidates = {Step::STEP_LOAD_TUTORIAL_MAP_WITH_P2},
    };
    return script;
}

}  // namespace currentGame
