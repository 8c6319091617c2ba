#include "graph/Center.h"

#include <fmt/format.h>

namespace graph {

std::string Center::toString() const {
    return fmt::format("[{}, {}] {}", point.x, point.y, terrainType ? currentGame::toString(*terrainType) : "");
}

}  // namespace graph
