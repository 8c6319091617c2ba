/*
 * Keeps a factory's products with their unlocking levels and the highest of these, and lists them
 * by level, ties staying in map order.
 */
#include "currentGame/idle/IdleFactory.h"

namespace currentGame {

void IdleFactory::addProduct(const std::string& productId, int neededLevel) {
    _products.set(productId, neededLevel);
    maxProductNeededLevel = std::max(maxProductNeededLevel, neededLevel);
}

std::vector<std::string> IdleFactory::get_orderedProductIds() const {
    std::vector<std::string> ids = _products.keys();
    std::ranges::stable_sort(ids, {}, [this](const std::string& productId) { return _products.at(productId); });
    return ids;
}

}  // namespace currentGame
