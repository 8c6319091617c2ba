#pragma once

#include <string>

#include "platform/storage/StorageSlot.h"

namespace varesk {

/// One slot of local storage that holds one value, under the entry "payload".
class SaveGame {
public:
    /// Throws platform::StorageError when the data folder is in use or the slot unreadable.
    explicit SaveGame(const std::string& name) : _cookie(name, "saved game") {}

    /// The value is on the device when this returns, unless the device refused it; the player is then told.
    void save(platform::Value value) {
        _cookie.set(PAYLOAD, std::move(value));
        _cookie.flush();
    }
    /// The same, but the game goes on while the device writes.
    void saveInBackground(platform::Value value) {
        _cookie.set(PAYLOAD, std::move(value));
        _cookie.flushInBackground();
    }
    /// Whether the value last saved may not have reached the device.
    bool isRefused() const { return _cookie.get_lastWriteRefused(); }

    /// Null when nothing was ever saved.
    const platform::Value& load() const { return _cookie.get(PAYLOAD); }
    bool isFirstTime() const { return load().isNull(); }

private:
    static constexpr const char* PAYLOAD = "payload";

    platform::StorageSlot _cookie;
};

}  // namespace varesk
