/*
 * Checks how the clock measures, scales and hands out time, and what happens when its list changes
 * during a step. Recorders note each step they receive and can run a callback in the middle of it.
 */
#include "varesk/skeletal/animation/WorldClock.h"

#include <gmock/gmock.h>

#include "platform/core/Clock.h"

namespace varesk::skeletal {
namespace {

using testing::ElementsAre;

struct Recorder : IAnimatable {
    void advanceTime(double seconds) override {
        steps.push_back(seconds);
        if (during) during();
    }

    std::vector<double> steps;
    std::function<void()> during;
};

TEST(WorldClock, MeasuresAndScalesItsSteps) {
    WorldClock clock;
    const auto recorder = std::make_shared<Recorder>();
    platform::Clock::get_instance().advance(5000);
    // A negative step asks the clock to measure the time since its last one. This call uses up the
    // five seconds, so the recorder never sees them.
    clock.advanceTime(-1);
    // A second entry of the same object and a null are ignored, or steps would be noted twice.
    for (const auto& added : {recorder, recorder, {}}) clock.add(added);
    platform::Clock::get_instance().advance(16);
    // Gives the 16 milliseconds, and the repeated call gives 0, as no time has passed since.
    clock.advanceTime(-1);
    clock.advanceTime(-1);
    // 0.5 at scale 2 gives 1, while negative and NaN scales count as 0.
    for (const double scale : {2.0, -2.0, std::nan("")}) {
        clock.set_timeScale(scale);
        clock.advanceTime(0.5);
    }
    EXPECT_THAT(recorder->steps, ElementsAre(0.016, 0, 1, 0, 0));
}

TEST(WorldClock, SurvivesChangesInTheMiddleOfAStep) {
    WorldClock clock;
    const auto first = std::make_shared<Recorder>(), added = std::make_shared<Recorder>(),
               late = std::make_shared<Recorder>();
    auto dying = std::make_shared<Recorder>();
    clock.add(first);
    clock.add(dying);
    // What is added before clear() still gets the current step; what is added after it waits for
    // the next. The released recorder must not be touched, though the step has yet to come to it.
    first->during = [&] {
        dying.reset();
        clock.add(added);
        clock.clear();
        clock.add(late);
    };
    clock.advanceTime(1);
    clock.advanceTime(2);
    EXPECT_THAT(added->steps, ElementsAre(1));
    EXPECT_THAT(late->steps, ElementsAre(2));
    EXPECT_EQ(clock.animCount(), 1);
}

}  // namespace

}  // namespace varesk::skeletal
