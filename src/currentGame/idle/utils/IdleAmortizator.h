#pragma once

namespace currentGame {

/// A maintenance factor that is 1 at level 0 and falls toward `minimum`, half of the way at level `easing`.
struct IdleAmortizator {
    double minimum;
    double easing;

    double getAmortization(double level) const { return (1 - minimum) / (level / easing + 1) + minimum; }
};

}  // namespace currentGame
