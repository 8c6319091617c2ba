#pragma once

#include <string>

namespace platform {

/// Opens the page in the player's browser. Anything but a web address (WebAddress.h), such as an unset link, opens
/// nothing.
void openLink(const std::string& url);

/// The link with "ref=" and the game's name added to its query; an unset link stays unset.
std::string withReferrer(const std::string& url);

}  // namespace platform
