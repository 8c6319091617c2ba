#pragma once

#include "currentGame/ai/tactic/BaseAIDirector.h"

namespace currentGame::tactic {

/// The director of a computer member in a hex battle, as opposed to its namesake in the campaign.
class AIDirector : public BaseAIDirector {
public:
    using BaseAIDirector::BaseAIDirector;
};

}  // namespace currentGame::tactic
