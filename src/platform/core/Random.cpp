/*
 * Queued script values are handed out first, front to back, and the engine takes over once they
 * run out.
 */
#include "platform/core/Random.h"

#include <deque>
#include <random>

namespace platform {
namespace {

struct Generator {
    std::mt19937_64 engine{std::random_device{}()};
    std::deque<double> script;
};

Generator& generator() {
    static Generator instance;
    return instance;
}

}  // namespace

double random() {
    auto& [engine, script] = generator();
    // Keeps the top 53 of 64 bits, as many as a double holds exactly, so the largest draw is 1 -
    // 2^-53 and rounding cannot reach 1.
    if (script.empty()) return static_cast<double>(engine() >> 11) * 0x1p-53;
    const double draw = script.front();
    script.pop_front();
    return draw;
}

void seedRandom(std::uint64_t seed) {
    generator().engine.seed(seed);
    generator().script.clear();
}

void scriptRandom(std::initializer_list<double> draws) {
    generator().script = draws;
}

}  // namespace platform
