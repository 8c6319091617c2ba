/*
 * Draws one slot of the training queue from its production spot. `update` redraws the slot only
 * when the spot is marked as changed, while the countdown of the first slot is refreshed at each
 * call. The build time stored by the redraw is what the countdown measures against, so the redraw
 * has to come first.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_QueueItemController.h"

#include <fmt/format.h>
#include <algorithm>

#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/states/controllers/stateIdleTechTree/UnitPortrait.h"
#include "platform/assets/Symbols.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {

constexpr platform::Point PORTRAIT_ROOM{56, 58};

StateIdleTechTree_QueueItemController::StateIdleTechTree_QueueItemController(
    int index, std::function<void(int index)> cancelCallback)
    : view(platform::Symbols::create("QueueItemButtonMc")),
      _index(index),
      _image(view->child("unitDockPoint")->addNew<UnitPortrait>(PORTRAIT_ROOM)),
      _progressBar(view->child<platform::MovieClip>("progressBar")),
      _progressText(view->child("progressText")),
      _cancelButton("", view->child("cancelButton"), [index, cancel = std::move(cancelCallback)] { cancel(index); }) {
    view->set_name(fmt::format("slot{}", index));
}

void StateIdleTechTree_QueueItemController::update(IdleProductionSpot& spot, double timeCorrection) {
    // Reading the mark also clears it in the spot itself, so each change is drawn once and no
    // later reader of the spot will see the mark.
    if (std::exchange(spot.invalidated, false)) redraw(spot);
    if (_index == 0 && !spot.idle) showTimeLeft(spot.leftTime, timeCorrection);
}

void StateIdleTechTree_QueueItemController::redraw(const IdleProductionSpot& spot) {
    const bool busy = !spot.idle;
    _image->set_visible(busy);
    _cancelButton.set_visible(busy);
    _progressBar.set_visible(busy && _index == 0);
    _progressText.set_visible(busy && _index == 0);
    // An idle slot keeps its old portrait and build time; they are hidden, and replaced when the
    // slot is next busy.
    if (!busy) return;
    _image->showUnit(spot.id);
    const IdleProduct* product = IdleProduct::get(spot.id);
    // Without a product the time left at this moment stands in for the whole, so the bar starts
    // full.
    _buildTime = product ? product->buildTime : spot.leftTime;
}

void StateIdleTechTree_QueueItemController::showTimeLeft(double gameSeconds, double timeCorrection) {
    // The bar shows what is left and so runs down: 10 of 40 seconds left gives 25. The clamp holds
    // it at 100 if more is left than the build time.
    _progressBar.set_pos(std::clamp(gameSeconds / _buildTime * 100, 0.0, 100.0));
    const int seconds = platform::toInt(gameSeconds * timeCorrection);
    // The text is rewritten only when the whole second changes. The initial -1 differs from any
    // real time left, so the first one is written.
    if (std::exchange(_shownSeconds, seconds) != seconds) _progressText.set_text(varesk::TimeUtil::formatTime(seconds));
}

}  // namespace currentGame
