#pragma once

#include "currentGame/config/TableReader.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/idle/IdleStrategicResource.h"
#include "currentGame/scenarios/Scenario.h"

namespace currentGame {

/// Reads a table whose rows register themselves as definitions.
template <class Definition>
class DefinitionTable : public TableReader<DefinitionTable<Definition>> {
protected:
    void build(const varesk::CSVRow& row) override { Definition::create(row); }
};

// The global tables "Scenarios.csv" and "Idle Resources.csv".
using ScenariosConfig = DefinitionTable<Scenario>;
using IdleResourcesConfig = DefinitionTable<IdleResource>;

// A realm's "Idle Infrastructure.csv", "Idle Factories.csv" and "Idle Strategic Resources.csv".
using IdleInfrastructuresConfig = DefinitionTable<IdleInfrastructure>;
using IdleFactoriesConfig = DefinitionTable<IdleFactory>;
using IdleStrategicResourcesConfig = DefinitionTable<IdleStrategicResource>;

}  // namespace currentGame
