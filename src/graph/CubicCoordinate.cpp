#include "graph/CubicCoordinate.h"

#include <fmt/format.h>

namespace graph {

std::string CubicCoordinate::toString() const {
    // Adding 0 keeps a negated zero from being written as "-0".
    return fmt::format("Cubic Coordinate: [{}, {}, {}]", x + 0.0, y + 0.0, z + 0.0);
}

}  // namespace graph
