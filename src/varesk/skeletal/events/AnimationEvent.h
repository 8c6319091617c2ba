#pragma once

#include "platform/core/Event.h"

namespace varesk::skeletal {

class Armature;

/// Sent by an armature as its movements go by.
class AnimationEvent : public platform::Event {
public:
    static constexpr std::string_view MOVEMENT_CHANGE = "movementChange";
    /// The blend from the previous movement is over.
    static constexpr std::string_view START = "start";
    /// Never sent for a loop or a still pose.
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view LOOP_COMPLETE = "loopComplete";

    AnimationEvent(std::string_view eventType, Armature& armature, std::string_view movement,
                   std::string_view former = {})
        : Event(eventType), movementID(movement), exMovementID(former), _armature(&armature) {}

    Armature& get_armature() const { return *_armature; }

    /// Like the event itself, the names last only as long as the dispatch.
    std::string_view movementID, exMovementID;

private:
    Armature* _armature;
};

}  // namespace varesk::skeletal
