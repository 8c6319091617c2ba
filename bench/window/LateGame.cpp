// Stores the benchmarks' late game under the given XDG_DATA_HOME, for the real program to load.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/game/Veteran.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::filesystem::exists(argv[1])) {
        std::fputs("usage: store_late_game NEW_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    setenv("XDG_DATA_HOME", std::filesystem::absolute(argv[1]).c_str(), 1);
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    support::Veteran::saveLateGame();
}
