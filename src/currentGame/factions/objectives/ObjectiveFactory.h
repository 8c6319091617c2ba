#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "currentGame/factions/objectives/Objective.h"

namespace currentGame {

/// Builds objectives on targets that it looks up by name in the faction registry.
class ObjectiveFactory {
public:
    using NameMapper = std::function<std::string(const std::string&)>;

    static ObjectiveFactory& get_instance();

    /// Reads a map's text, such as "capture->Harbour*10"; the turn limit is optional, and an unknown verb means
    /// "destroy". Null without the arrow or for an unknown target.
    std::shared_ptr<Objective> buildObjectiveFromString(std::string_view text, int order,
                                                        const NameMapper& nameMapper = {}) const;
    /// The name is tried as a member, a faction, a unit and a building, in that order. Null when nothing bears it.
    std::shared_ptr<Objective> buildObjective(int order, ObjectiveType type, const std::string& targetName,
                                              int maxTurns) const;
};

}  // namespace currentGame
