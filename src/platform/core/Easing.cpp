/*
 * Computes easing curves as plain functions without state. The `Out` forms of quad, expo and back
 * mirror their `In` forms, running them backwards from the end.
 */
#include "platform/core/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::ease {

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return 1 - quadIn(1 - t);
}

double quadInOut(double t) {
    // Joins two half-size curves at the middle: 0.25 gives 0.125, and 0.75 gives 0.875.
    return t < 0.5 ? quadIn(2 * t) / 2 : 0.5 + quadOut(2 * t - 1) / 2;
}

double expoIn(double t) {
    // The formula alone would start at about 0.001, so 0 is forced.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double expoOut(double t) {
    return 1 - expoIn(1 - t);
}

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;  // Ten percent of the way.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double elasticOut(double t) {
    constexpr double PERIOD = 0.4;
    // Likewise, the formula would end at about 1.001.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / PERIOD);
}

}  // namespace platform::ease
