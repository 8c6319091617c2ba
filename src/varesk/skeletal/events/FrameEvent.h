#pragma once

#include "platform/core/Event.h"

namespace varesk::skeletal {

class Armature;
class Bone;

/// Sent by an armature that reaches a labelled frame.
class FrameEvent : public platform::Event {
public:
    static constexpr std::string_view MOVEMENT_FRAME_EVENT = "movementFrameEvent";
    static constexpr std::string_view BONE_FRAME_EVENT = "boneFrameEvent";

    FrameEvent(std::string_view eventType, Armature& armature, std::string_view movement, std::string_view label,
               Bone* bone = nullptr)
        : Event(eventType), movementID(movement), frameLabel(label), _armature(&armature), _bone(bone) {}

    Armature& get_armature() const { return *_armature; }
    /// Null for a frame of the movement itself.
    Bone* get_bone() const { return _bone; }

    /// Like the event itself, the texts last only as long as the dispatch.
    std::string_view movementID, frameLabel;

private:
    Armature* _armature;
    Bone* _bone;
};

}  // namespace varesk::skeletal
