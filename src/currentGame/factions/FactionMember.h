#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

class StrategicInfo;
class TacticalInfo;

/// One player of a realm, human or computer. It lives until the next realm is assembled.
class FactionMember {
public:
    static constexpr const char* PRIMARY_ID = "player1";
    static constexpr const char* TUTORIAL_ID = "tutorialPlayer";
    /// The colours for which unit skins, flags and provinces are drawn.
    static constexpr std::array<const char*, 8> COLORS{"neutral", "red",     "blue",  "yellow",
                                                       "cyan",    "magenta", "black", "green"};

    FactionMember(const varesk::CSVRow& row, const std::string& scenarioId);
    FactionMember(FactionMember&&) = delete;
    ~FactionMember();

    bool get_isTutorial() const { return id == TUTORIAL_ID; }

    /// At most `count` units of the member's army, in the order drawn: each with a chance proportional to its
    /// rating, or all alike when `shuffled`.
    std::vector<std::string> getRandomAvailableUnits(int count, bool shuffled = false) const;

    void resetTacticalInfo();
    /// Whether the member may place units in the named deploy zone of a hex map.
    bool canDeployIn(const std::string& zone) const;

    void destroy();

    const std::string id;
    const std::string name;
    const std::string color;
    /// The RGB colour in which the member's name is written.
    const int icolor;
    const std::string avatar;
    const bool cpuControlled;
    const bool isPrimaryPlayer;
    platform::EventDispatcher eventDispatcher;
    std::unique_ptr<TacticalInfo> tacticalInfo;
    std::unique_ptr<StrategicInfo> strategicInfo;

private:
    std::string _aiType;
};

}  // namespace currentGame
