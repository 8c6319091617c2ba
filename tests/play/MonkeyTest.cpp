// Random play on the real game. docs/testing.md says how to run it for longer, and how to repeat a failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Strings.h"
#include "support/game/Monkey.h"

namespace {

long long fromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoll(text) : fallback;
}

TEST(Monkey, NeverBreaksOrFreezesTheGame) {
    const long long wanted = fromEnvironment("CORVANTIS_MONKEY_FRAMES", 8000);
    long long frames = 0;
    std::map<std::string, int> visits;
    for (long long seed = fromEnvironment("CORVANTIS_MONKEY_SEED", 4); frames < wanted && !HasFailure(); ++seed) {
        // Said beforehand, since a sanitizer ends the program on the spot.
        fmt::print(stderr, "seed {} after {} frames\n", seed, frames);
        support::Monkey monkey(seed);
        EXPECT_NO_THROW(monkey.play());
        EXPECT_FALSE(HasFailure()) << "seed " << seed << ":\n" << platform::join(monkey.get_diary(), "\n");
        frames += monkey.get_frames();
        for (const std::string& place : monkey.get_places()) ++visits[place];
    }
    fmt::print("{} frames\n", frames);
    for (const auto& [place, count] : visits) fmt::print("{:6} {}\n", count, place);
}

}  // namespace
