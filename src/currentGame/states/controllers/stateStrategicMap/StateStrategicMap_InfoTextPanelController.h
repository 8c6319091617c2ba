#pragma once

#include <string_view>

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

class FactionMember;

/// The map's news panel: the last few messages, each after its sender's name, the newest at the bottom.
class StateStrategicMap_InfoTextPanelController : public platform::toolkit::LayoutController {
public:
    static constexpr int MESSAGE_COUNT = 4;

    StateStrategicMap_InfoTextPanelController();

    void addLine(const FactionMember& from, std::string_view message);

private:
    platform::toolkit::Component& _textGrid;
};

}  // namespace currentGame
