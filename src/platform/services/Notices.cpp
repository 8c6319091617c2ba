/*
 * Queues short messages and shows the front one on a banner until its time runs out or it is
 * tapped. The first post starts a poll() on every frame, which makes the banner, counts down,
 * takes it away and moves on to the next message. The polling ends itself once the queue is empty.
 */
#include "platform/services/Notices.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/core/Terminal.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/services/overlays/NoticeBanner.h"

namespace platform {
namespace {

constexpr std::int64_t WARNING_MILLISECONDS = 20'000;
constexpr std::int64_t MESSAGE_MILLISECONDS = 5'000;

}  // namespace

Notices& Notices::get_instance() {
    return singleton<Notices>();
}

void Notices::warn(const std::string& text) {
    printLine(text);
    post({text, true, WARNING_MILLISECONDS});
}

void Notices::tell(const std::string& text) {
    post({text, false, MESSAGE_MILLISECONDS});
}

void Notices::showUncaughtErrors() {
    _errorListener = listenToUncaughtErrors([this](const std::exception& error) {
        _errorListener.reset();  // What follows is mostly its consequence, and may come on every frame.
        post({fmt::format("Something went wrong.\n{}", error.what()), true, WARNING_MILLISECONDS});
    });
}

void Notices::post(Notice notice) {
    // A text that is still waiting or on show is not queued again, and the time of the first one
    // is not extended.
    if (std::ranges::count(_queue, notice.text, &Notice::text) > 0) return;
    _queue.push_back(std::move(notice));
    if (!_polling) _polling = Scheduler::get_instance().everyFrame([this] { poll(); });
}

void Notices::poll() {
    Stage& stage = Stage::get_instance();
    Notice& notice = _queue.front();
    // Measured on every poll, even when it is not charged, or the first active frame would be
    // billed for the whole time in the background. The frame that makes a banner charges nothing,
    // as _polledAt may be old by then.
    const std::int64_t elapsed = runTime() - std::exchange(_polledAt, runTime());
    if (!_banner) {
        _banner = makeNoticeBanner(notice.text, notice.isWarning);
        _tapListener = _banner->addEventListener(MouseEvent::CLICK, [this] { _queue.front().millisecondsLeft = 0; });
    } else if (stage.get_active()) {
        notice.millisecondsLeft -= elapsed;
    }

    if (notice.millisecondsLeft > 0) {
        // Brings the banner back on top when something else has become the stage's last child.
        if (stage.get_children().empty() || stage.get_children().back() != _banner) stage.addChild(_banner);
        return;
    }
    _tapListener.reset();
    std::exchange(_banner, nullptr)->removeFromParent();
    _queue.pop_front();
    if (_queue.empty()) _polling.reset();
}

}  // namespace platform
