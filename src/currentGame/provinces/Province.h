#pragma once

#include <string>
#include <utility>
#include <vector>

#include "varesk/config/CSVRow.h"

namespace currentGame {

/// The fixed facts of one province. Who owns it is kept by the members; ask `ProvincesManager`.
class Province {
public:
    /// Strategic resource ids with their counts, in the order of the table cell.
    using Resources = std::vector<std::pair<std::string, int>>;

    explicit Province(const varesk::CSVRow& row);

    const std::vector<std::string>& getNeighbours() const { return _connectsTo; }
    const Resources& get_strategicResources() const { return _strategicResources; }

    std::string id;
    std::string name;
    /// The file of the province's hex map.
    std::string map;
    std::string initialOwner;
    /// The realm to which the province's gateway leads; empty without one.
    std::string gatewayTo;

private:
    std::vector<std::string> _connectsTo;
    Resources _strategicResources;
};

}  // namespace currentGame
