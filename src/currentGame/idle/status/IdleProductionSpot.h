#pragma once

#include <string>
#include <utility>

namespace currentGame {

/// One slot of a member's training queue.
struct IdleProductionSpot {
    std::string id;       ///< The product in training; empty while idle.
    std::string factory;  ///< The factory that lists the product; empty while idle.
    double leftTime = 0;  ///< Game seconds. Only the first slot counts down.
    bool idle = true;
    bool invalidated = true;  ///< Set on every change; the queue view clears it once it has redrawn the slot.

    void start(std::string productId, double trainingTime, std::string factoryId) {
        *this = {.id = std::move(productId), .factory = std::move(factoryId), .leftTime = trainingTime, .idle = false};
    }
    void stop() { *this = {}; }

    bool operator==(const IdleProductionSpot&) const = default;
};

}  // namespace currentGame
