/*
 * Shares by copying the message to the clipboard and saving the picture as a PNG. Neither failure
 * stops the other step: each adds its own line to one outcome text, which goes out both as a
 * desktop notification and as a notice in the game.
 */
#include "platform/services/Sharing.h"

#include <SDL_clipboard.h>

#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/services/DateText.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/Notices.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

/// Returns the outcome, in words for the player.
std::string savePicture(const BitmapData& picture) {
    const std::filesystem::path folder = LaunchSettings::get_instance().dataFolder / "shared";
    const std::filesystem::path file = files::unusedName(folder, dateText(wallTime(), "picture-%Y%m%d-%H%M%S"), "png");
    // A StorageError from the claim or the write becomes the player's text instead of ending
    // share().
    try {
        DataFolderClaim::holdFor(file);
        files::write(file, picture.encodePng());
        return "The picture is saved in " + folder.string();
    } catch (const StorageError& error) {
        return error.what();
    }
}

}  // namespace

void share(const std::string& title, const std::string& message, const BitmapData* picture) {
    // SDL reports success as 0. The trimmed text is copied into a string because SDL needs a
    // terminating null.
    const bool copied = SDL_SetClipboardText(std::string(trim(message)).c_str()) == 0;
    std::string outcome = copied ? "The message is on your clipboard." : "The message could not be copied.";
    if (picture) outcome += "\n" + savePicture(*picture);
    DesktopNotifications::get_instance().showNow(title, outcome);
    // Many desktops have no notification daemon, and none shows notifications over a full screen.
    Notices::get_instance().tell(outcome);
}

}  // namespace platform
