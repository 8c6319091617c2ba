#include "platform/storage/FileWriter.h"

#include <utility>

#include "platform/storage/Files.h"

namespace platform {

FileWriter::FileWriter(std::filesystem::path file, std::filesystem::path backup, Start start)
    : _file(std::move(file)),
      _backup(std::move(backup)),
      _check(start.version.empty() ? std::nullopt : std::optional<LaterVersionCheck>(std::move(start.version))),
      _beforeEachWrite(std::move(start.beforeEachWrite)),
      _arrivals(_file, std::move(start.found)),
      _thread([this](const std::stop_token& stopToken) { run(stopToken); }) {}

FileWriter::~FileWriter() = default;

void FileWriter::writeLater(Value value) {
    const std::scoped_lock lock(_mutex);
    _waiting = std::move(value);
    ++_handedOver;
    _changed.notify_all();
}

std::optional<FileWriter::Outcome> FileWriter::finish() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _settled == _handedOver; });
    return std::exchange(_outcome, std::nullopt);
}

std::optional<FileWriter::Outcome> FileWriter::takeOutcome() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcome, std::nullopt);
}

void FileWriter::run(const std::stop_token& stopToken) {
    std::unique_lock lock(_mutex);
    // Once a stop is asked for, the wait ends at once, but a value that still waits is written all the same.
    while (_changed.wait(lock, stopToken, [this] { return _waiting.has_value(); })) {
        const Value value = std::move(*_waiting);
        _waiting.reset();
        const std::uint64_t taken = _handedOver;  // Any value handed over before this one was dropped for it.
        lock.unlock();
        Outcome outcome = write(value);
        lock.lock();
        _settled = taken;
        // Where a file was kept is told even when a later outcome comes before anybody takes this one.
        if (_outcome) outcome.kept.insert(outcome.kept.begin(), _outcome->kept.begin(), _outcome->kept.end());
        _outcome = std::move(outcome);
        _changed.notify_all();
    }
}

FileWriter::Outcome FileWriter::write(const Value& value) {
    Outcome outcome;
    std::string text;
    const auto check = [&](const files::Replaced& file, const std::optional<files::Replaced>& backup) {
        if (_check) {
            _check->refuseToReplace(file);
            if (backup) _check->refuseToReplace(*backup);
        }
        if (auto kept = _arrivals.keepIfArrived(file)) outcome.kept.push_back(std::move(*kept));
    };
    try {
        text = value.toJson();
        if (_beforeEachWrite) _beforeEachWrite();
        files::write(_file, text, _backup, check);
        _arrivals.wrote(std::move(text), true);
    } catch (const LaterVersionError& error) {
        outcome.refusal = error.what();
        outcome.isLaterVersion = true;
    } catch (const std::exception& error) {
        // Nothing may escape this thread. The old file is whole whatever went wrong, so it is a refusal like any other.
        outcome.refusal = error.what();
        if (!text.empty()) _arrivals.wrote(std::move(text), false);
    }
    return outcome;
}

}  // namespace platform
