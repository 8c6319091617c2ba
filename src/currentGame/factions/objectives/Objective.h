#pragma once

#include <string>
#include <string_view>

#include "currentGame/factions/objectives/IObjective.h"
#include "currentGame/types/EnumTags.h"

namespace currentGame {

enum class ObjectiveType { DESTROY, DEFEND, CAPTURE };

constexpr auto tagsOf(ObjectiveType) {
    return tags("DESTROY", "DEFEND", "CAPTURE");
}

/// A race between a condition and a turn limit: to destroy or capture, the condition must come true before the limit;
/// to defend, it must stay false until then. The answers always follow the battle's present state.
class Objective : public IObjective {
public:
    static constexpr int DEFAULT_MAX_TURNS = 1000;

    /// A limit of 0 or less means the default.
    Objective(int order, ObjectiveType type, int maxTurns);

    std::string toString() const override { return {}; }
    bool isFailed() const override;
    bool isCompleted() const override;
    bool hasIndividualTarget() const override { return true; }
    graph::Center* get_targetCenter() const override { return nullptr; }
    std::string get_id() const override;

    const ObjectiveType type;

protected:
    /// Whether the target has fallen.
    virtual bool checkCondition() const { return true; }
    /// The description for a target that falls as `threat` says; empty when the type is the other kind of attack.
    std::string describe(std::string_view target, ObjectiveType threat) const;

private:
    bool isTimeUp() const;

    int _order;
    int _maxTurns;
};

}  // namespace currentGame
