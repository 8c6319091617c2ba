#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The player's answer to whether the game may send data to the outside addresses of the settings: yes or no, and
/// the addresses that it was given for. It is kept in `consent.txt` of the data folder and read again before anything
/// is sent, so that deleting the file takes a consent back at once. An answer holds for its addresses only: settings
/// that name another one ask again.
class Consent {
public:
    static Consent& get_instance();

    /// Calls exactly one of the two before returning. Asking is required when the settings name an outside address
    /// that the player has not answered for.
    void askOptInRequired(const std::function<void()>& onRequired, const std::function<void()>& onNotRequired) const;

    /// The player agrees that the game sends to the outside addresses now set.
    void optIn();
    /// The player wants nothing sent to them. That is kept as a consent is, so the question is not asked again.
    void optOut();

    /// Whether the player agreed to sending to every outside address now set.
    bool isGiven() const;

    /// Whether the address is set and the player agreed to sending to it.
    bool allowsSendingTo(const std::string& address) const;

private:
    struct Answer {
        bool given = false;
        std::vector<std::string> addresses;  ///< Sorted.
    };

    void answer(bool given);
    /// The answer of this run that could not be kept, or else the kept one.
    std::optional<Answer> currentAnswer() const;

    std::optional<Answer> _unkept;
};

}  // namespace platform
