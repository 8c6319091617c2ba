#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// A uniform number in [0, 1) from the one generator that all chance comes from. Like the clock, the generator
/// outlives the singletons.
double random();

/// Restarts the generator, so that a run repeats. Unless this is called, it starts from the system's entropy.
void seedRandom(std::uint64_t seed);

/// Makes the next draws give these values, so that a test can steer a rule down one branch.
void scriptRandom(std::initializer_list<double> draws);

}  // namespace platform
