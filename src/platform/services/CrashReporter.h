#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/core/Scope.h"

namespace platform {

/// Turns errors into zipped text reports. A report is kept in `reports/` of the data folder, which only the player may
/// read, and posted when the report address is set and the player has consented. It names no folder of the player's.
/// A `reports/` of another user gets nothing, and then nothing is posted either. Of the uncaught errors only the first
/// of a run is reported.
class CrashReporter {
public:
    /// Gets the report's text and returns it with whatever the application wants to add.
    using CustomData = std::function<std::string(const std::string& report)>;
    using Completion = std::function<void(const std::string& reply)>;

    explicit CrashReporter(CustomData customData);

    /// `onComplete` runs in a later frame with the server's reply or, when nothing is to be posted, with an empty text
    /// once the report is kept. It never runs for a report that got nowhere.
    void report(std::string_view kind, const std::exception& error, Completion onComplete = nullptr);

private:
    enum class Kept { YES, NO, IN_OTHERS_FOLDER };

    std::string describe(std::string_view kind, const std::exception& error) const;
    Kept keep(const std::string& archive) const;
    void post(const std::string& archive, Completion onComplete);

    CustomData _customData;
    std::int64_t _startedAtWallTime;
    std::int64_t _startedAtRunTime;
    std::string _boundary;
    bool _crashed = false;
    Scope _scope;
};

}  // namespace platform
