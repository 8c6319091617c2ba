#pragma once

#include "platform/core/Event.h"

namespace currentGame {

/// A request from one screen to another, sent over the `UIEventListener`.
class UIFlowEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_SHOW_INFRASTRUCTURE_TAB = "UIEvent::EVENT_SHOW_INFRASTRUCTURE_TAB";
    static constexpr std::string_view EVENT_SHOW_FACTORY_TAB = "UIEvent::EVENT_SHOW_FACTORY_TAB";
    static constexpr std::string_view EVENT_SHOW_TRAIN_TAB = "UIEvent::EVENT_SHOW_TRAIN_TAB";
    static constexpr std::string_view EVENT_SHOW_ARMY_TAB = "UIEvent::EVENT_SHOW_ARMY_TAB";
    /// Sent after one of the above, so that the idle screen comes up with its tab already chosen.
    static constexpr std::string_view EVENT_SHOW_IDLE_TECH_TREE = "UIEvent::EVENT_SHOW_IDLE_TECH_TREE";
    static constexpr std::string_view EVENT_HIDE_PROVINCE_DETAILS = "UIEvent::EVENT_HIDE_PROVINCE_DETAILS";

    using Event::Event;
};

}  // namespace currentGame
