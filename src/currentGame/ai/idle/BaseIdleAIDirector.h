#pragma once

#include <string>

namespace currentGame {

/// Spends a member's money. The base does nothing, which is what the human member holds.
class BaseIdleAIDirector {
public:
    virtual ~BaseIdleAIDirector() = default;

    virtual void update() {}
    virtual std::string toString() const { return {}; }
    virtual void destroy() {}
};

}  // namespace currentGame
