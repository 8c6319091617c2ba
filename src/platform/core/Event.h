#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// Base of everything sent through an `EventDispatcher`. An event lives on the sender's stack, and its type is a view,
/// normally of a `static constexpr std::string_view` of the event's class.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    explicit Event(std::string_view eventType, bool doesBubble = false) : type(eventType), bubbles(doesBubble) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    /// The listeners of the current dispatcher still run; its ancestors are not reached.
    void stopPropagation() const { _stopped = true; }

    std::string_view type;
    bool bubbles;
    /// Where the event was dispatched, and where it is being heard. Only for use inside a listener.
    mutable EventDispatcher* target = nullptr;
    mutable EventDispatcher* currentTarget = nullptr;

private:
    friend class EventDispatcher;
    mutable bool _stopped = false;
};

}  // namespace platform
