/*
 * Creates a product from each row and registers its id with the factory that the row names, at the
 * given FACTORY_LEVEL.
 */
#include "currentGame/config/IdleUnitsConfig.h"

#include "currentGame/config/Cells.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleProduct.h"

namespace currentGame {

void IdleUnitsConfig::build(const varesk::CSVRow& row) {
    IdleFactory* factory = IdleFactory::get(row.require("FACTORY"));
    // The next line dereferences the factory, so this call must not return.
    if (!factory) row.fail("FACTORY", "the realm has no factory \"" + row.get("FACTORY") + "\"");
    factory->addProduct(IdleProduct::create(row).id, cells::wholeNumber(row.get("FACTORY_LEVEL")));
}

}  // namespace currentGame
