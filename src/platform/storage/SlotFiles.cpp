#include "platform/storage/SlotFiles.h"

#include "platform/services/LaunchSettings.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/Place.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/Value.h"
#include "platform/storage/Version.h"

namespace platform {
namespace {

/// The version that a file's mark names, when the file parses and has one.
const Value* markOf(const Value& entries) {
    return entries.as<Value::Object>() ? entries.find(SlotFiles::VERSION_ENTRY) : nullptr;
}

void refuseLaterThan(const Version& running, std::string_view runningText, const std::filesystem::path& file,
                     const std::optional<std::string>& bytes) {
    if (!bytes) return;
    Value entries;
    try {
        entries = Value::fromJson(*bytes);
    } catch (const Error&) {
        return;
    }
    const Value* mark = markOf(entries);
    if (!mark) return;
    const std::string* text = mark->as<std::string>();
    const std::optional<Version> written = text ? Version::parse(*text) : std::nullopt;
    if (!written) {
        throw StorageError(
            "Cannot read {}: the version of {} that saved it, {}, is none that this {} {} knows, so it may be a later "
            "one. The file is left as it is",
            file.string(), LaunchSettings::APPLICATION_NAME, mark->toJson(), LaunchSettings::APPLICATION_NAME,
            runningText);
    }
    if (*written > running) {
        throw StorageError(
            "Cannot read {}: it was saved by {} {}, which is later than this {} {}. The file is left "
            "as it is, for that version or a later one to open",
            file.string(), LaunchSettings::APPLICATION_NAME, *text, LaunchSettings::APPLICATION_NAME, runningText);
    }
}

/// The bytes of `file` when it is the player's; else notes whose it is.
std::optional<std::string> readOwn(const std::filesystem::path& file, std::string& ownedBy) {
    files::OwnFile found = files::readOwn(file);
    if (found.otherOwner) ownedBy = files::userName(*found.otherOwner);
    return std::move(found.bytes);
}

}  // namespace

SlotFiles SlotFiles::read(const std::string& name, std::string version) {
    DataFolderClaim::claim();
    SlotFiles found;
    found.file = LaunchSettings::get_instance().dataFolder / (name + ".json");
    found.backup = found.file.string() + ".bak";
    found.fileBytes = readOwn(found.file, found.fileOwnedBy);
    try {
        found.backupBytes = readOwn(found.backup, found.backupOwnedBy);
    } catch (const StorageError&) {
        if (!found.fileBytes) throw;
        found.backupFailure = std::current_exception();
    }
    if (!version.empty()) {
        const std::optional<Version> running = Version::parse(version);
        if (!running) throw Error("{} is no version to mark saved files with", version);
        // Both, since either may be used or replaced: the backup when the file is damaged, or by the next save.
        refuseLaterThan(*running, version, found.file, found.fileBytes);
        refuseLaterThan(*running, version, found.backup, found.backupBytes);
        found.version = std::move(version);
    }
    return found;
}

}  // namespace platform
