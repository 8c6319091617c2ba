#include "platform/net/AnswerBudget.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t FIRST_BYTES = 16 << 10;

}  // namespace

bool AnswerBudget::Text::append(const char* bytes, std::size_t count) {
    const std::size_t needed = _bytes.size() + count;
    if (needed > ONE_ANSWER_BYTES) return false;
    if (needed > _counted) {
        // Grown here rather than by the string itself, so that what the budget counts is what the heap holds.
        const std::size_t grown = std::min(std::max({needed, 2 * _counted, FIRST_BYTES}), ONE_ANSWER_BYTES);
        if (!_budget.take(grown - _counted)) return false;
        _bytes.reserve(grown);
        _counted = grown;
    }
    _bytes.append(bytes, count);
    return true;
}

void AnswerBudget::Text::release() {
    std::string().swap(_bytes);
    _budget.giveBack(std::exchange(_counted, 0));
}

bool AnswerBudget::take(std::size_t bytes) {
    std::size_t held = _held;
    do {
        if (held + bytes > ALL_ANSWERS_BYTES) return false;
    } while (!_held.compare_exchange_weak(held, held + bytes));
    return true;
}

}  // namespace platform
