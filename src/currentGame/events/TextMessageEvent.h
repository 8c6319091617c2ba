#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace currentGame {

class FactionMember;

/// A line from a member for the message panel of the map.
class TextMessageEvent : public platform::Event {
public:
    static constexpr std::string_view EVENT_TEXT_MESSAGE = "TextMessageEvent::EVENT_TEXT_MESSAGE";

    TextMessageEvent(FactionMember* from, std::string message);

    /// The sender's name, a tab and the message.
    std::string toString() const;

    FactionMember* from;
    std::string message;
    /// When it was written, in milliseconds since 1970.
    std::int64_t time;
};

}  // namespace currentGame
