#pragma once

#include "currentGame/config/TableReader.h"

namespace currentGame {

/// Reads a realm's "Idle Units.csv" into the products and links each to its factory, which must be loaded first.
class IdleUnitsConfig : public TableReader<IdleUnitsConfig> {
protected:
    void build(const varesk::CSVRow& row) override;
};

}  // namespace currentGame
