#pragma once

#include <memory>
#include <string>
#include <vector>

#include "currentGame/factions/FactionMember.h"

namespace currentGame {

/// An alliance of members, which it owns. Members of different factions are enemies.
class Faction {
public:
    Faction(std::string name, std::string icon);

    /// A second member with the same id is dropped.
    void addMember(std::unique_ptr<FactionMember> member);
    bool hasMember(const std::string& id) const { return getMember(id) != nullptr; }
    FactionMember* getMember(const std::string& id) const;
    const std::vector<std::unique_ptr<FactionMember>>& get_members() const { return _members; }

    /// Whether no member has a unit left on the hex map.
    bool get_isDestroyed() const;
    bool get_cpuControlled() const;

    void destroy();

    const std::string name;
    const std::string icon;

private:
    std::vector<std::unique_ptr<FactionMember>> _members;
};

}  // namespace currentGame
