/*
 * Records the player's yes or no together with the outside addresses it was given for, and decides
 * from that record whether sending is allowed. An answer goes to a small text file; each question
 * passes through currentAnswer, which reads that file afresh unless an answer of this run could
 * not be written. The answered addresses are then compared with the ones in question. Those
 * comparisons are a set inclusion and a binary search, so the lists must be sorted.
 */
#include "platform/services/Consent.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "platform/core/Strings.h"
#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

// Used for writing and for parsing alike: with a changed prefix, answers already on disk are no
// longer recognised.
constexpr std::string_view ANSWER = "answer: ";
constexpr std::string_view ADDRESS = "address: ";

std::filesystem::path consentFile() {
    return LaunchSettings::get_instance().dataFolder / "consent.txt";
}

// Both lists must be sorted. With {a, c} answered, {a} is covered and {a, b} is not; an empty
// `addresses` is covered by anything.
bool covers(const std::vector<std::string>& answered, const std::vector<std::string>& addresses) {
    return std::includes(answered.begin(), answered.end(), addresses.begin(), addresses.end());
}

}  // namespace

Consent& Consent::get_instance() {
    return singleton<Consent>();
}

void Consent::askOptInRequired(const std::function<void()>& onRequired,
                               const std::function<void()>& onNotRequired) const {
    const std::vector<std::string> addresses = LaunchSettings::get_instance().outsideAddresses();
    const std::optional<Answer> answer = currentAnswer();
    // A no counts as much as a yes here, since the question is only whether every address was
    // answered for.
    const bool required = !addresses.empty() && !(answer && covers(answer->addresses, addresses));
    (required ? onRequired : onNotRequired)();
}

void Consent::optIn() {
    answer(true);
}

void Consent::optOut() {
    answer(false);
}

void Consent::answer(bool given) {
    const std::vector<std::string> addresses = LaunchSettings::get_instance().outsideAddresses();
    std::string text =
        given ? "You agreed that Corvantis may send data to the addresses below. Delete this file to take that back: "
                "nothing is sent from then on, and the game asks again at its next start.\n"
              : "You chose that Corvantis sends nothing to the addresses below. Delete this file to be asked again at "
                "the next start.\n";
    text += std::string(ANSWER) + (given ? "yes" : "no") + "\n";
    // The settings refuse an address with a line break, so each takes one line.
    for (const std::string& address : addresses) text += std::string(ADDRESS) + address + "\n";
    try {
        DataFolderClaim::holdFor(consentFile());
        files::write(consentFile(), text);
        // Cleared only after the write succeeded; until then an older answer in memory must go on
        // hiding the file.
        _unkept.reset();
    } catch (const StorageError& error) {
        // From here on currentAnswer returns this instead of the file, so the newest choice holds
        // even when the disk still has another.
        _unkept = Answer{given, addresses};
        trace("The answer holds until the game closes, and will be asked for again. {}", error.what());
    }
}

std::optional<Consent::Answer> Consent::currentAnswer() const {
    if (_unkept) return _unkept;
    std::optional<std::string> text;
    try {
        // Another user's file, which a data folder that others may write allows, is no answer of the player's.
        text = files::readOwn(consentFile()).bytes;
    } catch (const StorageError& error) {
        trace("Taken as no answer: {}", error.what());
    }
    if (!text) return std::nullopt;
    std::optional<Answer> found;
    std::vector<std::string> addresses;
    // Lines that match neither prefix, such as the explanation at the top, are skipped. Of several
    // answer lines the last one counts, and addresses are collected wherever they stand.
    for (const std::string& line : split(*text, '\n')) {
        if (line == std::string(ANSWER) + "yes" || line == std::string(ANSWER) + "no") {
            found = Answer{line.ends_with("yes"), {}};
        } else if (line.starts_with(ADDRESS)) {
            addresses.push_back(line.substr(ADDRESS.size()));
        }
    }
    // A file without an answer, as an earlier version wrote, says nothing of the addresses that it was given for.
    if (!found) return std::nullopt;
    // The file can be edited by hand, so its order cannot be relied on for the searches.
    std::ranges::sort(addresses);
    found->addresses = std::move(addresses);
    return found;
}

bool Consent::isGiven() const {
    const std::optional<Answer> answer = currentAnswer();
    return answer && answer->given && covers(answer->addresses, LaunchSettings::get_instance().outsideAddresses());
}

bool Consent::allowsSendingTo(const std::string& address) const {
    // An empty address stands for a service that is not set.
    if (address.empty()) return false;
    const std::optional<Answer> answer = currentAnswer();
    return answer && answer->given && std::ranges::binary_search(answer->addresses, address);
}

}  // namespace platform
