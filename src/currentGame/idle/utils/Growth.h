#pragma once

#include <cmath>

#include "currentGame/idle/utils/FunctionType.h"

namespace currentGame {

/// The value at `level` of the curve with this base, multiplier and shape.
inline double growth(double base, double multiplier, FunctionType shape, double level) {
    return shape == FunctionType::LINEAR ? base * level * multiplier : base * std::pow(multiplier, level);
}

}  // namespace currentGame
