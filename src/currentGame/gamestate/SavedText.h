#pragma once

#include <string>
#include <string_view>

#include "currentGame/gamestate/SavedValue.h"

/// The tagged text in which settings, maps and member snapshots are stored; docs/saved-game.md lists the tags.
namespace currentGame::SavedText {

std::string encode(const SavedValue& value);

/// Reads the value at the start of the text. Throws `platform::Error` when the text is malformed, nests too deeply,
/// names a class or enumeration outside `SavedPath`, or repeats its strings so often that they would take far more
/// memory than the text itself.
SavedValue decode(std::string_view text);

}  // namespace currentGame::SavedText
