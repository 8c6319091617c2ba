#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/core/Singleton.h"

int main(int argc, char** argv) {
    // The assets and fixtures are named from the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::destroySingletons();
    return 0;
}
