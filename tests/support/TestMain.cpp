#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "support/PrivateDesktop.h"

namespace {

/// Gives every test a machine of its own: a virtual clock, a seeded generator, empty user folders and no
/// singletons left over.
class FreshMachine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        constexpr std::int64_t A_NOON_IN_2026 = 1'780'315'200'000;
        platform::Clock::get_instance().makeVirtual(A_NOON_IN_2026);
        platform::seedRandom(1);
        _desktop.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        platform::destroySingletons();
        _desktop.reset();
    }

    std::optional<support::PrivateDesktop> _desktop;
};

}  // namespace

int main(int argc, char** argv) {
    // The assets and fixtures are named from the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshMachine>().release());
    return RUN_ALL_TESTS();
}
