/*
 * Writes a cell as its centre and terrain name, which stays empty while no terrain is set.
 */
#include "graph/Center.h"

#include <fmt/format.h>

namespace graph {

std::string Center::toString() const {
    const std::string_view terrain = terrainType ? tagsOf(*terrainType)[static_cast<std::size_t>(*terrainType)] : "";
    return fmt::format("[{}, {}] {}", point.x, point.y, terrain);
}

}  // namespace graph
