/*
 * Builds a text report from an exception, zips it, keeps it on disk and, with the player's
 * consent, posts it. The constructor hooks into uncaught errors, and report can also be called
 * directly; both take the same path through describe, keep and post. What keep returns steers the
 * rest: a folder of another user ends the matter, while a failed write still lets the report be
 * posted. The handles of listeners, delayed calls and requests are gathered in one scope.
 */
#include "platform/services/CrashReporter.h"

#include <SDL_version.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Terminal.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Consent.h"
#include "platform/services/DateText.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/Notices.h"
#include "platform/services/PlayersFolders.h"
#include "platform/services/ZipArchive.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Place.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

constexpr const char* RUNTIME = "sdl";
// Gives 19 characters. A pattern whose result does not fit the 64-character buffer of dateText
// would yield an empty text.
constexpr const char* DATE_PATTERN = "%Y-%m-%d %H:%M:%S";
constexpr int BOUNDARY_LENGTH = 32;
constexpr int BOUNDARY_LETTERS = 25;

// Local time to the second, so two runs started within the same second share an identifier.
std::string runIdentifier(std::int64_t startedAt) {
    return LaunchSettings::APPLICATION_NAME + dateText(startedAt, "%Y-%m-%d_%H'%M'%S");
}

std::string systemData() {
    // Zeroed first, so that the fields read as empty texts should uname fail.
    utsname system{};
    uname(&system);
    SDL_version version;
    // Asks the SDL library that is loaded at run time, which may differ from the headers compiled
    // against.
    SDL_GetVersion(&version);
    return fmt::format("SystemData\n{{\n   OS: {} ({})\n{}: native v. {}.{}.{}\n  CPU: {}\n}}\n", system.sysname,
                       RUNTIME, toUpper(RUNTIME), version.major, version.minor, version.patch, system.machine);
}

// Each part opens with two dashes and the boundary, and two more dashes after the last boundary
// end the body. The archive is passed as an argument and not as part of the format, so braces and
// zero bytes in it come through unchanged.
std::string multipartBody(const std::string& boundary, const std::string& archive) {
    return fmt::format(
        "--{0}\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nreport\r\n"
        "--{0}\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"report\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n{1}\r\n\r\n"
        "--{0}\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n"
        "--{0}--",
        boundary, archive);
}

}  // namespace

CrashReporter::CrashReporter(CustomData customData)
    : _customData(std::move(customData)), _startedAtWallTime(wallTime()), _startedAtRunTime(runTime()) {
    // The callback uses this object. `_scope` is declared last and so destroyed first, while the
    // members that the callback needs still exist.
    _scope += listenToUncaughtErrors([this](const std::exception& error) {
        // The flag is set before the report begins, so an uncaught error that arises during it
        // starts no second one. Direct calls of report neither check nor set the flag.
        if (!std::exchange(_crashed, true)) report("UNCAUGHT_ERROR", error);
    });
}

void CrashReporter::report(std::string_view kind, const std::exception& error, Completion onComplete) {
    const std::string text = _customData(describe(kind, error));
    trace("CRASH session.id = {}", runIdentifier(_startedAtWallTime));
    trace("MESSAGE = {}", text);

    const std::string archive = zipOneFile("_error", text, wallTime());
    const Kept kept = keep(archive);
    // Returns before the consent is looked at: nothing is posted and `onComplete` is dropped.
    if (kept == Kept::IN_OTHERS_FOLDER) return;
    // Also false when no report address is set, because an empty address is refused there.
    if (Consent::get_instance().allowsSendingTo(LaunchSettings::get_instance().reportAddress)) {
        post(archive, std::move(onComplete));
    } else if (kept == Kept::YES && onComplete) {
        // Delayed even with a wait of 0, so that the caller's completion does not run inside its
        // own call of report.
        delayedCall(_scope, 0, [onComplete = std::move(onComplete)] { onComplete(""); });
    }
}

std::string CrashReporter::describe(std::string_view kind, const std::exception& error) const {
    // An exception of the standard library does not know where it was thrown; the place that caught it has to do.
    const auto* own = dynamic_cast<const Error*>(&error);
    // The line break after the message separates it from the stack, so for a one-line message the
    // second line is the top of the stack.
    const std::string stack =
        fmt::format("{}: {}\n{}", kind, error.what(), (own ? own->stack : StackTrace()).toString());
    const std::vector<std::string> stackLines = split(stack, '\n');
    // Measured with the run clock and not the wall clock, so setting the system time does not
    // distort the duration.
    const std::int64_t seconds = (runTime() - _startedAtRunTime) / 1000;
    const std::string rule(38, '-');
    // With an error code, read_symlink returns an empty path on failure instead of throwing, and
    // the report is still made without a file name.
    std::error_code ignored;

    std::string text = systemData() + rule;
    // The program's name alone: its folder may be in the player's home, which names them.
    text += "\nfilename:\t" + std::filesystem::read_symlink("/proc/self/exe", ignored).filename().string();
    text += "\npackage:\t" + LaunchSettings::get_instance().appPackage;
    text += "\nversion:\t" CORVANTIS_VERSION;
    text += "\nsess. ID:\t" + runIdentifier(_startedAtWallTime);
    text += "\nstarted:\t" + dateText(_startedAtWallTime, DATE_PATTERN) + "\n" + rule;
    text += "\ncrashed:\t" + dateText(wallTime(), DATE_PATTERN);
    // For example, 3725 seconds are written as 01:02:05: 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and
    // 3725 % 60 = 5.
    text += fmt::format("\nduration:\t{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    text += fmt::format("\nerror:\t\t{} {} ", trim(stackLines[0]), trim(stackLines[1]));
    // An error's message names the files that it concerns.
    return hidePlayersFolders(text + "\nstack:\n" + stack + "\n");
}

// A StorageError is printed and turned into NO, so a full or read-only disk does not stop report
// from posting.
CrashReporter::Kept CrashReporter::keep(const std::string& archive) const {
    const std::filesystem::path folder = LaunchSettings::get_instance().dataFolder / "reports";
    try {
        DataFolderClaim::holdFor(folder);
        const files::KeptFile kept =
            files::keepPrivately(folder, dateText(wallTime(), "report-%Y%m%d-%H%M%S"), "zip", archive);
        if (kept.otherOwner) {
            Notices::get_instance().warn(
                fmt::format("The report was neither kept nor sent: {} belongs to {}, not to you, and it would "
                            "hold your saved game.",
                            folder.string(), files::userName(*kept.otherOwner)));
            return Kept::IN_OTHERS_FOLDER;
        }
        printLine(fmt::format("A report was written to {}", kept.file.string()));
        return Kept::YES;
    } catch (const StorageError& error) {
        printLine(error.what());
        return Kept::NO;
    }
}

// The boundary is filled up at the first post and reused by later ones, since the loop finds it
// long enough. The header and the body must carry the same one.
void CrashReporter::post(const std::string& archive, Completion onComplete) {
    while (_boundary.size() < BOUNDARY_LENGTH) _boundary += static_cast<char>('a' + toInt(random() * BOUNDARY_LETTERS));
    HttpRequest request{withQuery(LaunchSettings::get_instance().reportAddress, RUNTIME, "1"),
                        {{"Content-Type", "multipart/form-data; boundary=" + _boundary}, {"Cache-Control", "no-cache"}},
                        multipartBody(_boundary, archive)};
    // A failed response is passed over in silence: `onComplete` does not run, even if the report
    // was kept on disk.
    _scope += HttpClient::get_instance().send(std::move(request), [onComplete](const HttpResponse& response) {
        if (response.succeeded() && onComplete) onComplete(response.body);
    });
}

}  // namespace platform
