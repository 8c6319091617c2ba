/*
 * Tells a foreign file from the game's own by comparing its whole contents with the texts in
 * `_own`, which keepIfArrived() consults before a write and wrote() updates after it.
 */
#include "platform/storage/ArrivalKeeper.h"

#include <algorithm>
#include <utility>

namespace platform {

ArrivalKeeper::ArrivalKeeper(std::filesystem::path file, std::optional<std::string> found) : _file(std::move(file)) {
    if (found) _own.push_back(std::move(*found));
}

std::optional<std::filesystem::path> ArrivalKeeper::keepIfArrived(const files::Replaced& replaced) {
    std::optional<std::string> bytes = files::readReplaced(replaced);
    if (!bytes || std::ranges::find(_own, *bytes) != _own.end()) return std::nullopt;
    std::filesystem::path kept = files::keepReplaced(replaced, _file, EXTENSION);
    // Kept, it is safe: a write that fails after this must not keep it again.
    _own.push_back(std::move(*bytes));
    return kept;
}

void ArrivalKeeper::wrote(std::string bytes, bool landed) {
    // A landed write leaves only its own text to expect. After failures the oldest goes first:
    // with A, B and C remembered, a failed D leaves B, C and D.
    if (landed) _own.clear();
    if (!landed && _own.size() >= MOST_REMEMBERED) _own.erase(_own.begin());
    _own.push_back(std::move(bytes));
}

}  // namespace platform
