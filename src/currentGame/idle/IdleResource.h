#pragma once

#include "currentGame/idle/SelfFactory.h"

namespace currentGame {

/// Something that a member holds an amount of: money, or a kind of unit. The registry is the same in every realm.
class IdleResource : public SelfFactory<IdleResource> {
public:
    static constexpr const char* MONEY = "MONEY";

    explicit IdleResource(const varesk::CSVRow& row);

    /// The display name, or the id itself for one that is not registered.
    static std::string nameOf(const std::string& resourceId);

    const std::string id;
    const std::string name;
    const bool isUnit;
};

}  // namespace currentGame
