#pragma once

#include <string>

namespace graph {
struct Center;
}

namespace currentGame {

/// A goal of a member, or of one of its units, in a hex battle.
class IObjective {
public:
    virtual ~IObjective() = default;

    virtual std::string toString() const = 0;
    virtual bool isFailed() const = 0;
    virtual bool isCompleted() const = 0;
    /// Whether the target is one unit or building, and not a whole member or faction.
    virtual bool hasIndividualTarget() const = 0;
    /// The cell on which an individual target stands, or null.
    virtual graph::Center* get_targetCenter() const = 0;
    virtual std::string get_id() const = 0;

    /// The id of the member that holds the objective.
    std::string owner;
};

}  // namespace currentGame
