#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace fuzz {

/// Each target defines this: it loads what all inputs share, and gives sound inputs to start from.
std::vector<std::string> prepare();
/// Each target defines this: it feeds one input to its reader and uses the result. Whatever escapes is a finding.
void run(std::string_view input);

/// False when `step` refuses its input in the one allowed way, with an `Error`.
template <class Step>
bool accepts(Step&& step) {
    try {
        step();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

/// Loads the global tables and gives the game a new record.
void startCampaign();
/// Sets the loaded realm's members up from the record.
void enterRealm(const std::string& realmId);
/// Lets an hour pass in the loaded realm, and puts its members back into the record.
void playAnHour();

}  // namespace fuzz
