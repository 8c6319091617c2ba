#pragma once

#include <string>

#include "currentGame/idle/SelfFactory.h"
#include "platform/core/EventDispatcher.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// A realm: one campaign map with its members, provinces and economy. Every realm is registered at start-up; the one
/// whose `loadConfig()` ran last is live.
class Scenario : public platform::EventDispatcher, public SelfFactory<Scenario> {
public:
    /// The realm in which a new game starts and the tutorial runs.
    static constexpr const char* TUTORIAL = "MAIN";

    explicit Scenario(const varesk::CSVRow& row);

    /// Destroys the live realm's members, provinces and catalogue, builds this realm's from its tables, and
    /// dispatches COMPLETE, all within the call.
    void loadConfig();

    const std::string id;
    const std::string name;
    const std::string mapArmature;
    const std::string mapBackground;
    /// The folder of the realm's tables, without a closing "/".
    const std::string localPath;
    const std::string urlPath;
    /// The achievement that counts the player's provinces in this realm.
    const std::string achievementId;
};

}  // namespace currentGame
