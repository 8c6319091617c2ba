#pragma once

#include <string>

namespace platform {

/// The text with the player's folders written as names that say nothing of the player: the data folder as
/// "<data folder>", the program's build folder or install prefix left out, so that what lies in it is named relative
/// to it, and the home folder as "~". Reports leave the machine, and a path in the home folder names the user.
std::string hidePlayersFolders(std::string text);

}  // namespace platform
