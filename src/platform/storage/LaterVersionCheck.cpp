/*
 * Refuses work on a saved file whose JSON carries a version mark later than the running program's,
 * or a mark that cannot be read as a version. The running version is parsed once at construction;
 * each check then parses the file's bytes, looks up the mark and either returns or throws
 * LaterVersionError.
 */
#include "platform/storage/LaterVersionCheck.h"

#include "platform/services/LaunchSettings.h"
#include "platform/storage/Value.h"
#include "platform/storage/VersionEntry.h"

namespace platform {
namespace {

Version parsed(const std::string& text) {
    const std::optional<Version> version = Version::parse(text);
    if (!version) throw Error("{} is no version to mark saved files with", text);
    return *version;
}

}  // namespace

// Parses _text, since `running` is already moved from; _text must therefore stay declared before
// _running.
LaterVersionCheck::LaterVersionCheck(std::string running) : _text(std::move(running)), _running(parsed(_text)) {}

void LaterVersionCheck::refuseLater(std::string_view action, const std::filesystem::path& file,
                                    std::string_view bytes) const {
    Value entries;
    try {
        entries = Value::fromJson(bytes);
    } catch (const Error&) {
        // Bytes that are not JSON carry no mark to compare, so they are not refused here.
        return;
    }
    const Value* mark = entries.as<Value::Object>() ? entries.find(VERSION_ENTRY) : nullptr;
    if (!mark) return;
    const std::string_view name = LaunchSettings::APPLICATION_NAME;
    const std::string* text = mark->as<std::string>();
    // A mark that is not a string, such as the number 2, ends up here as no version too.
    const std::optional<Version> written = text ? Version::parse(*text) : std::nullopt;
    if (!written) {
        throw LaterVersionError(
            "Cannot {} {}: the version of {} that saved it, {}, is none that this {} {} knows, so it may be a later "
            "one. The file is left as it is",
            action, file.string(), name, mark->toJson(), name, _text);
    }
    // An equal version passes.
    if (*written > _running) {
        throw LaterVersionError(
            "Cannot {} {}: it was saved by {} {}, which is later than this {} {}. The file is left as it is, for "
            "that version or a later one to open",
            action, file.string(), name, *text, name, _text);
    }
}

void LaterVersionCheck::refuseToReplace(const files::Replaced& file) const {
    // Another user's file at the name is never replaced, so it may not stop the write either.
    if (const std::optional<std::string> bytes = files::readReplaced(file)) refuseLater("replace", file.path, *bytes);
}

}  // namespace platform
