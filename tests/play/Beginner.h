#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "support/game/Player.h"

/// A newcomer who knows nothing of the screens, and taps only where a hand points.
class Beginner : public support::Player {
public:
    std::vector<std::string> steps() const { return traces.pageViews("tutorial/tutorial/"); }
    std::string currentStep() const { return steps().back(); }

    void followUntil(std::string_view goal) {
        while (currentStep() != goal) followStep();
    }

    /// Of two hands, which one to follow.
    bool prefersSecondHand = true;
    bool takesPictures = false;

private:
    /// No step may keep a beginner waiting for longer.
    static constexpr int PATIENCE_SECONDS = 120;

    void followStep() {
        const std::string step = currentStep();
        const auto movedOn = [&] { return currentStep() != step; };
        if (runUntil(movedOn, 0.9)) return;
        if (takesPictures) screenshot(fmt::format("tutorial-{:02}", steps().size()));

        // A tap does nothing while the money is short or the realm's opening truce lasts, so it is tried again.
        for (int waited = 0; waited < PATIENCE_SECONDS; ++waited) {
            tapAtHand();
            if (runUntil(movedOn, 1)) return;
        }
        screenshot("tutorial-stuck");
        throw platform::Error("{} leads nowhere on {}", step, currentName());
    }

    void tapAtHand() {
        auto hand = prefersSecondHand ? find("hand1") : nullptr;
        if (!hand) hand = find("hand0");
        if (!hand) return;
        const platform::Point spot = hand->localToGlobal({});
        for (const char* part : {"general", "DialogBox"}) {
            EXPECT_FALSE(get(part)->getBounds(stage()).contains(spot))
                << part << " hides the target of " << currentStep();
        }
        tap(spot);
    }
};
