/*
 * Stamps a member's message with the wall time at construction and can render it as a line of
 * text.
 */
#include "currentGame/events/TextMessageEvent.h"

#include <utility>

#include "currentGame/factions/FactionMember.h"
#include "platform/core/Clock.h"

namespace currentGame {

TextMessageEvent::TextMessageEvent(FactionMember* from, std::string message)
    : Event(EVENT_TEXT_MESSAGE), from(from), message(std::move(message)), time(platform::wallTime()) {}

// Reads the name through the pointer, so the sender must still exist.
std::string TextMessageEvent::toString() const {
    return from->name + "\t" + message;
}

}  // namespace currentGame
