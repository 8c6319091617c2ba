#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/Version.h"

namespace platform {

/// A slot's file names a later version of the program than the one running, or a mark that is no version.
class LaterVersionError : public StorageError {
public:
    using StorageError::StorageError;
};

/// Holds the running program off a slot's file that a later version wrote. Such a version may write names that this
/// one does not know: read, they would be taken for damage, and replaced, they would be lost. The file may come at
/// the start, or during play, from a synced folder that another machine's later version saved into.
class LaterVersionCheck {
public:
    /// Throws Error when `running`, this program's version, is no version.
    explicit LaterVersionCheck(std::string running);

    /// Throws LaterVersionError, saying which version wrote `file` and which runs, when `bytes` (what `file` holds)
    /// name a later version or a mark that is no version; `action` is what is refused of the file, such as "read" or
    /// "replace". A file without the mark, or one that does not parse, names no version and passes.
    void refuseLater(std::string_view action, const std::filesystem::path& file, std::string_view bytes) const;
    /// The same for what `file` holds now, which a write is about to replace, read in the folder where the write
    /// replaces it (files::readReplaced). A file that is missing, cannot be read or is too large for a slot's file
    /// names no version either: the write goes on, and the write's own trouble is its own to tell.
    void refuseToReplace(const files::Replaced& file) const;

private:
    std::string _text;
    Version _running;
};

}  // namespace platform
