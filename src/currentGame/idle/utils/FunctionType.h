#pragma once

#include "currentGame/types/EnumTags.h"

namespace currentGame {

/// The shape of a price or income curve.
enum class FunctionType { LINEAR, EXPONENTIAL };

constexpr auto tagsOf(FunctionType) {
    return tags("LINEAR", "EXPONENTIAL");
}

}  // namespace currentGame
