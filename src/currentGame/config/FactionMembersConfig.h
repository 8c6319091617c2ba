#pragma once

#include <string>

#include "currentGame/config/TableReader.h"

namespace currentGame {

/// Reads a realm's "Faction Members.csv" into the factions, which must be loaded first.
class FactionMembersConfig : public TableReader<FactionMembersConfig> {
public:
    /// The realm for which the next load builds its members.
    std::string scenarioId;

protected:
    void build(const varesk::CSVRow& row) override;
};

}  // namespace currentGame
