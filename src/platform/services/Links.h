#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether the text is an http or https address, the only kinds that the game opens or sends to.
bool isWebAddress(std::string_view url);

/// Opens the page in the player's browser. Anything but a web address, such as an unset link, opens nothing.
void openLink(const std::string& url);

/// The link with "ref=" and the game's name added to its query; an unset link stays unset.
std::string withReferrer(const std::string& url);

}  // namespace platform
