#include "platform/services/Consent.h"

#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

std::filesystem::path consentFile() {
    return LaunchSettings::get_instance().dataFolder / "consent.txt";
}

}  // namespace

Consent& Consent::get_instance() {
    return singleton<Consent>();
}

void Consent::askOptInRequired(const std::function<void()>& onRequired,
                               const std::function<void()>& onNotRequired) const {
    const bool required = LaunchSettings::get_instance().hasOutsideAddress() && !isGiven();
    (required ? onRequired : onNotRequired)();
}

void Consent::optIn() {
    _givenInThisRun = true;
    try {
        DataFolderClaim::holdFor(consentFile());
        files::write(consentFile(), "You agreed that the game may send data. Delete this file to take that back.\n");
    } catch (const StorageError& error) {
        trace("The consent will be asked for again. {}", error.what());
    }
}

bool Consent::isGiven() const {
    std::error_code ignored;
    return _givenInThisRun || std::filesystem::exists(consentFile(), ignored);
}

bool Consent::allowsSendingTo(const std::string& address) const {
    return !address.empty() && isGiven();
}

}  // namespace platform
