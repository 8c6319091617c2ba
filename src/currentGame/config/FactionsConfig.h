#pragma once

#include "currentGame/config/TableReader.h"

namespace currentGame {

/// Reads a realm's "Factions.csv" into the faction registry.
class FactionsConfig : public TableReader<FactionsConfig> {
protected:
    void build(const varesk::CSVRow& row) override;
};

}  // namespace currentGame
