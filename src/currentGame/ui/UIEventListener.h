#pragma once

#include "currentGame/ui/events/UIFlowEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace currentGame {

/// The bus over which one screen asks another to change what it shows, without either holding the other.
class UIEventListener final : public platform::EventDispatcher {
public:
    static UIEventListener& get_instance() { return platform::singleton<UIEventListener>(); }
};

}  // namespace currentGame
