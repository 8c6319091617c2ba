/*
 * Copies a table row into a province; the id is fetched with require, since ProvincesManager finds
 * and replaces provinces by it.
 */
#include "currentGame/provinces/Province.h"

#include "currentGame/config/Cells.h"

namespace currentGame {

Province::Province(const varesk::CSVRow& row)
    : id(row.require("ID")),
      name(row.get("NAME")),
      map(row.get("MAP")),
      initialOwner(row.get("OWNER")),
      gatewayTo(row.get("GATEWAY_TO")),
      _connectsTo(cells::list(row.get("CONNECTS_TO"))),
      _strategicResources(cells::counts(row.get("STRATEGIC_RESOURCES"))) {}

}  // namespace currentGame
