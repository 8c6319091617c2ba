#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "currentGame/tutorial/TutorialCoordinate.h"

namespace currentGame {

/// One step of the tutorial: what the general says, where the hands point, and which reports lead on.
struct TutorialStepRecord {
    std::string_view text{};
    /// Whether the general shows.
    bool visible = true;
    std::vector<std::string_view> next{};
    /// Set by a step that `invalidates` this one; no report leads here afterwards.
    bool shown = false;
    std::vector<std::string_view> invalidates{};
    /// Reports that leave the hands in place. Any other that does not lead on hides them.
    std::vector<std::string_view> ignore{};
    std::vector<TutorialCoordinate> highlights{};
};

using TutorialScript = std::map<std::string_view, TutorialStepRecord>;

/// Every step of a first game, by its id.
TutorialScript firstGameScript();

}  // namespace currentGame
