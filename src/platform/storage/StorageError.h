#pragma once

#include "platform/core/Error.h"

namespace platform {

/// The data folder cannot be used. The message is written for the player: it names the file and the reason.
class StorageError : public Error {
public:
    using Error::Error;
};

}  // namespace platform
