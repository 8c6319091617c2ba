#pragma once

#include <string>

namespace varesk {

/// Takes the player to the page where the game can be rated.
class RatingsFacade {
public:
    static RatingsFacade& get_instance();

    /// Always opens this game's page, whatever `appId` says.
    void redirectToStore(const std::string& appId) const;
};

}  // namespace varesk
