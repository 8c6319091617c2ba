#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/core/Singleton.h"
#include "support/PrivateDesktop.h"

int main(int argc, char** argv) {
    // The assets and fixtures are named from the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    const support::PrivateDesktop desktop;  // Benchmarks save games, and must not touch the real one.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::destroySingletons();
    return 0;
}
