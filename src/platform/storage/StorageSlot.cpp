#include "platform/storage/StorageSlot.h"

#include <fmt/format.h>

#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/Notices.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

/// Keeps other instances of the game out of the data folder, from the first slot opened to the end of the run.
class DataFolderClaim {
public:
    DataFolderClaim() : _lock(files::tryLock(LaunchSettings::get_instance().dataFolder)) {
        if (_lock) return;
        throw StorageError("{} is already running on the data folder {}", LaunchSettings::APPLICATION_NAME,
                           LaunchSettings::get_instance().dataFolder.string());
    }

private:
    std::optional<FileDescriptor> _lock;
};

Value parseOrNull(std::string_view text) {
    try {
        return Value::fromJson(text);
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

StorageSlot::StorageSlot(const std::string& name, std::string subject)
    : _file(LaunchSettings::get_instance().dataFolder / (name + ".json")),
      _backup(_file.string() + ".bak"),
      _subject(std::move(subject)) {
    singleton<DataFolderClaim>();
    const Found main = readFrom(_file);
    if (main == Found::GOOD) return;
    const Found backup = readFrom(_backup);
    if (main == Found::NOTHING && backup == Found::NOTHING) return;

    const bool damaged = main == Found::DAMAGED || backup == Found::DAMAGED;
    Notices::get_instance().warn(fmt::format("Your {} was {}, so {}.{}", _subject, damaged ? "damaged" : "missing",
                                             backup == Found::GOOD ? "its backup was loaded" : "a new one was started",
                                             damaged ? " The damaged file is kept in the data folder." : ""));
    // Otherwise every start before the next save would find the file missing, and say so.
    if (backup == Found::GOOD) flush();
}

StorageSlot::Found StorageSlot::readFrom(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return Found::NOTHING;
    Value entries = parseOrNull(*text);
    if (!entries.as<Value::Object>()) {
        fmt::print(stderr, "{} is damaged and was moved to {}\n", file.string(), files::setAside(file).string());
        return Found::DAMAGED;
    }
    _entries = std::move(entries);
    return Found::GOOD;
}

const Value& StorageSlot::get(std::string_view entry) const {
    static const Value absent;
    const Value* found = _entries.find(entry);
    return found ? *found : absent;
}

void StorageSlot::set(std::string_view entry, Value value) {
    _entries.set(entry, std::move(value));
}

bool StorageSlot::flush() {
    writer().writeLater(_entries);
    return report(writer().finish());
}

void StorageSlot::flushInBackground() {
    if (!_reporting) {
        _reporting = Scheduler::get_instance().everyFrame([this] {
            if (const auto outcome = writer().takeOutcome()) report(*outcome);
        });
    }
    writer().writeLater(_entries);
}

FileWriter& StorageSlot::writer() {
    if (!_writer) _writer = std::make_unique<FileWriter>(_file, _backup);
    return *_writer;
}

bool StorageSlot::report(const FileWriter::Outcome& outcome) {
    if (outcome.refusal.empty()) {
        _refusalShown = false;
        return true;
    }
    if (!std::exchange(_refusalShown, true)) {
        Notices::get_instance().warn(
            fmt::format("Your {} could not be written. The next save will try again.\n{}", _subject, outcome.refusal));
    }
    return false;
}

}  // namespace platform
