#pragma once

#include <string_view>

#include "currentGame/idle/utils/FunctionType.h"

namespace currentGame {

/// Reads the cells from which the growth curves are built.
class IdleUtils {
public:
    /// "LINEAL" is the linear shape; every other text, "LINEAR" included, the exponential one.
    static FunctionType parseFunctionType(std::string_view text);

    /// Reads a number written with a decimal comma or point, such as "6,20E+06". NaN when there is none.
    static double parseFloatValue(std::string_view text);
};

}  // namespace currentGame
