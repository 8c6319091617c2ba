#pragma once

#include <functional>
#include <memory>

#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/TextController.h"
#include "varesk/ui/VProgressController.h"

namespace currentGame {

class UnitPortrait;
struct IdleProductionSpot;

/// One slot of the training queue. The first also shows how much of its unit's time is left.
class StateIdleTechTree_QueueItemController {
public:
    StateIdleTechTree_QueueItemController(int index, std::function<void(int index)> cancelCallback);
    StateIdleTechTree_QueueItemController(StateIdleTechTree_QueueItemController&&) = delete;

    /// Redraws a slot that is marked as changed, and clears the mark. `timeCorrection` is real seconds per game second.
    void update(IdleProductionSpot& spot, double timeCorrection);

    const platform::MovieClipPtr view;

private:
    void redraw(const IdleProductionSpot& spot);
    void showTimeLeft(double gameSeconds, double timeCorrection);

    int _index;
    double _buildTime = 0;
    int _shownSeconds = -1;
    std::shared_ptr<UnitPortrait> _image;
    varesk::VProgressController _progressBar;
    varesk::TextController _progressText;
    varesk::ClipButtonController _cancelButton;
};

}  // namespace currentGame
