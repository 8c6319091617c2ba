#pragma once

#include <optional>
#include <string>

#include "platform/storage/SlotFiles.h"
#include "platform/storage/StorageSlot.h"

namespace varesk {

/// One slot of local storage that holds one value, under the entry "payload", and the version of the game that wrote
/// it. Its files are read at once, but the slot is opened only once its owner can tell how much of a stored value it
/// can use.
class SaveGame {
public:
    /// How much of a stored payload, never null, its owner can use.
    using Judge = std::function<platform::Readability(const platform::Value& payload)>;

    /// Claims the data folder and reads the slot's files, whose writes name `version`. Throws platform::StorageError
    /// when the folder is in use, the slot unreadable, or written by a later version, before anything is written.
    SaveGame(std::string name, std::string version)
        : _name(std::move(name)), _version(std::move(version)), _found(platform::SlotFiles::read(_name, _version)) {}

    /// Judges the files as the constructor found them; a later call reads them again. A payload that is absent or null
    /// cannot be used, but an absent file is a first run. Throws platform::StorageError when a file that is needed
    /// cannot be read or kept.
    void open(const Judge& judge) {
        _cookie.reset();  // Its writes land before the files are read again.
        platform::SlotFiles found = _found ? std::move(*_found) : platform::SlotFiles::read(_name, _version);
        _found.reset();
        _cookie.emplace(std::move(found), "saved game", [&judge](const platform::Value& entries) {
            const platform::Value* payload = entries.find(PAYLOAD);
            return payload && !payload->isNull() ? judge(*payload) : platform::Readability::NONE;
        });
    }

    /// Hands the value to the slot's writing thread and returns at once; the game goes on while the device writes.
    /// A refusal is told to the player between two frames. Nothing happens before open().
    void save(platform::Value value) {
        if (!_cookie) return;
        _cookie->set(PAYLOAD, std::move(value));
        _cookie->flushInBackground();
    }
    /// Whether the value last saved may not have reached the device, as far as is known yet.
    bool isRefused() const { return _cookie && _cookie->get_lastWriteRefused(); }
    /// Waits for the values handed over; see platform::StorageSlot::finishWrites.
    std::optional<std::string> finishWrites() { return _cookie ? _cookie->finishWrites() : std::nullopt; }

    /// Null when nothing was ever saved.
    const platform::Value& load() const {
        static const platform::Value none;
        return _cookie ? _cookie->get(PAYLOAD) : none;
    }
    bool isFirstTime() const { return load().isNull(); }

    /// See platform::StorageSlot::keepAsRead.
    void keepAsRead() {
        if (_cookie) _cookie->keepAsRead();
    }

private:
    static constexpr const char* PAYLOAD = "payload";

    std::string _name;
    std::string _version;
    std::optional<platform::SlotFiles> _found;  ///< Until open() judges them.
    std::optional<platform::StorageSlot> _cookie;
};

}  // namespace varesk
