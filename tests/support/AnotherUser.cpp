#include "support/AnotherUser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace support {
namespace {

struct Ran {
    int status = -1;
    std::string output;
};

/// The command's status and all that it wrote, standard error included.
Ran run(const std::string& command) {
    Ran ran;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        ran.output.append(buffer.data(), count);
    ran.status = ::pclose(pipe);
    return ran;
}

constexpr const char* AS_ROOT_OF_A_NAMESPACE = "unshare --map-root-user --map-auto -- ";

/// Skips the test, saying why.
void skip(const std::string& why) {
    GTEST_SKIP() << "only root can make what belongs to other users, and " << why;
}

}  // namespace

bool playsAnotherUserHere() {
    if (::geteuid() == 0) return true;
    const Ran probe = run(std::string(AS_ROOT_OF_A_NAMESPACE) + "true");
    if (probe.status != 0) {
        skip(
            "no user namespace with other users' ids could be had here (it needs newuidmap and a range in "
            "/etc/subuid): " +
            probe.output);
        return false;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The test's names hold letters and digits alone, so the filter needs no quoting.
    // By its path, since /proc/self/exe would name whatever the shell runs.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const Ran child = run(std::string(AS_ROOT_OF_A_NAMESPACE) + "'" + program +
                          "' --gtest_filter=" + test.test_suite_name() + "." + test.name());
    // A child that finds no such test passes too, and says so.
    const bool passed = child.status == 0 && child.output.find("[  PASSED  ] 1 test") != std::string::npos;
    EXPECT_TRUE(passed) << "as root of a user namespace of its own, the test said:\n" << child.output;
    return false;
}

}  // namespace support
