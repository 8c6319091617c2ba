#pragma once

#include <functional>

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

class IdleResource;

/// The tile of one kind of unit in the expedition window, with how many of it can still be chosen.
class StateSendUnitsToScenario_AvailableUnitController : public platform::toolkit::LayoutController {
public:
    /// `addCallback` asks the window to take one unit, and tells whether it did.
    StateSendUnitsToScenario_AvailableUnitController(const IdleResource& unit, int count,
                                                     std::function<bool()> addCallback);

    int get_count() const { return _count; }
    void set_count(int count);

private:
    void onClick();

    int _count = 0;
    std::function<bool()> _addCallback;
};

}  // namespace currentGame
