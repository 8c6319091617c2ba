#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace platform {

/// Keeps a file that took the place of a slot's file while the game ran, before a write replaces it. A sync tool may
/// rename another machine's record over the save, and replaced, that record would be lost unseen. What the game last
/// found at the name or wrote there is its own; any other file there is kept beside the slot's file, as it is and with
/// its mode, as `<file>.arrived` (then `-2.arrived` and so on). Nothing is merged. The writer's thread alone uses it.
class ArrivalKeeper {
public:
    static constexpr std::string_view EXTENSION = "arrived";

    /// `found` is what the slot read at the file's name; nothing when there was no file.
    ArrivalKeeper(std::filesystem::path file, std::optional<std::string> found);

    /// Just before a write of the slot's file replaces `replaced`, what the file's name leads to: keeps it when it is
    /// none of the game's, and gives the name it is kept under. A file that is missing, another user's (never
    /// replaced), larger than any record or unreadable is not kept. Throws StorageError when it cannot be kept, which
    /// refuses the write: the next one tries again.
    std::optional<std::filesystem::path> keepIfArrived(const files::Replaced& replaced);

    /// A write of `bytes` ended, `landed` when it reached the device. One that failed may still have replaced the file
    /// (a folder that could not be synced), so its bytes count as the game's too until a write lands.
    void wrote(std::string bytes, bool landed);

private:
    /// A few writes that failed in a row are remembered, and no more: the file holds one of the last few, if any.
    static constexpr std::size_t MOST_REMEMBERED = 3;

    std::filesystem::path _file;
    std::vector<std::string> _own;  ///< The texts that the file may hold of the game's own, or that are kept already.
};

}  // namespace platform
