/*
 * Carries one step id from a screen to whoever listens on the tutorial's dispatcher. Every report
 * has the same event type, `EVENT_UNLOCK`, so a listener subscribes once and tells reports apart
 * by `get_step()`. The ids serve both as the payload of the event and as the keys of the script
 * that `firstGameScript()` builds, so a report and its record meet through equal text.
 */
#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace currentGame {

/// A screen's report of what the player has just done, dispatched on the `TutorialManager`.
class TutorialStepEvent : public platform::Event {
public:
    // The type shared by all reports; the `STEP_` ids below are payloads, not event types to
    // listen for.
    static constexpr std::string_view EVENT_UNLOCK = "TutorialStepEvent::EVENT_UNLOCK";

    // From here to `STEP_END` the ids stand in the order in which the script defines its records.
    static constexpr std::string_view STEP_INTRO = "TutorialStepEvent::STEP_INTRO";
    static constexpr std::string_view STEP_CHOSE_DIFFICULTY = "TutorialStepEvent::STEP_CHOSE_DIFFICULTY";
    // This text is also the beginning of `STEP_LOAD_TUTORIAL_MAP_WITH_P2`, so ids must be compared
    // whole, never by prefix.
    static constexpr std::string_view STEP_LOAD_TUTORIAL_MAP = "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP";
    static constexpr std::string_view STEP_OPEN_CASTLE_POPUP = "TutorialStepEvent::STEP_OPEN_CASTLE_POPUP";
    static constexpr std::string_view STEP_OPEN_CASTLE = "TutorialStepEvent::STEP_OPEN_CASTLE";
    static constexpr std::string_view STEP_BUY_GOLD_MINE = "TutorialStepEvent::STEP_BUY_GOLD_MINE";
    static constexpr std::string_view STEP_FACTORY_TAB = "TutorialStepEvent::STEP_FACTORY_TAB";
    static constexpr std::string_view STEP_UNLOCK_PEASANT = "TutorialStepEvent::STEP_UNLOCK_PEASANT";
    static constexpr std::string_view STEP_TRAIN_TAB = "TutorialStepEvent::STEP_TRAIN_TAB";
    static constexpr std::string_view STEP_PEASANT_SELECTED = "TutorialStepEvent::STEP_PEASANT_SELECTED";
    static constexpr std::string_view STEP_TRAIN_PEASANT = "TutorialStepEvent::STEP_TRAIN_PEASANT";
    static constexpr std::string_view STEP_TRAINED_PEASANT = "TutorialStepEvent::STEP_TRAINED_PEASANT";
    static constexpr std::string_view STEP_ARMY_TAB = "TutorialStepEvent::STEP_ARMY_TAB";
    static constexpr std::string_view STEP_CLOSE_TABS = "TutorialStepEvent::STEP_CLOSE_TABS";
    static constexpr std::string_view STEP_READY_TO_ATTACK_P2 = "TutorialStepEvent::STEP_READY_TO_ATTACK_P2";
    static constexpr std::string_view STEP_ATTACK_P2 = "TutorialStepEvent::STEP_ATTACK_P2";
    static constexpr std::string_view STEP_P2_BATTLE_LOADED = "TutorialStepEvent::STEP_P2_BATTLE_LOADED";
    static constexpr std::string_view STEP_P2_READY_TO_BATTLE = "TutorialStepEvent::STEP_P2_READY_TO_BATTLE";
    static constexpr std::string_view STEP_START_P2_BATTLE = "TutorialStepEvent::STEP_START_P2_BATTLE";
    static constexpr std::string_view STEP_P2_BATTLE_ENDED = "TutorialStepEvent::STEP_P2_BATTLE_ENDED";
    /// The blank at the end is part of the id that analytics know.
    static constexpr std::string_view STEP_LOAD_TUTORIAL_MAP_WITH_P2 =
        "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2 ";
    static constexpr std::string_view STEP_END = "TutorialStepEvent::STEP_END";

    // The script has no step for these.
    static constexpr std::string_view STEP_MAIN_GATEWAY_OPENED = "TutorialStepEvent::STEP_MAIN_GATEWAY_OPENED";
    static constexpr std::string_view STEP_INVADE_MAIN = "TutorialStepEvent::STEP_INVADE_MAIN";
    static constexpr std::string_view STEP_GOODBYE = "TutorialStepEvent::STEP_GOODBYE";

    explicit TutorialStepEvent(std::string_view step) : Event(EVENT_UNLOCK), _step(step) {}

    std::string_view get_step() const { return _step; }

private:
    // A view, not a copy: the characters must outlive the event. The constants above do; a string
    // built on the fly may not.
    std::string_view _step;
};

}  // namespace currentGame
