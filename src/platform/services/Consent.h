#pragma once

#include <functional>
#include <string>

namespace platform {

/// The player's consent to sending data to outside services. It is kept in the data folder, and nothing is sent
/// without it.
class Consent {
public:
    static Consent& get_instance();

    /// Calls exactly one of the two before returning. Opting in is required when the settings name an outside
    /// address and the player has not agreed yet.
    void askOptInRequired(const std::function<void()>& onRequired, const std::function<void()>& onNotRequired) const;

    void optIn();
    bool isGiven() const;

    /// Whether the address is set and the player has agreed.
    bool allowsSendingTo(const std::string& address) const;

private:
    bool _givenInThisRun = false;
};

}  // namespace platform
