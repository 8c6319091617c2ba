#pragma once

#include "currentGame/config/TableReader.h"

namespace currentGame {

/// Reads a realm's "Provinces.csv" into the province registry.
class ProvincesConfig : public TableReader<ProvincesConfig> {
protected:
    void build(const varesk::CSVRow& row) override;
};

}  // namespace currentGame
