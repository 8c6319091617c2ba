#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>

namespace platform {

/// The memory that the answers of all requests may hold together, so that servers which never stop answering cannot
/// take the machine's: each answer holds at most a quarter of it. Any thread may take from it and give back.
class AnswerBudget {
public:
    static constexpr std::size_t ALL_ANSWERS_BYTES = 16 << 20;
    static constexpr std::size_t ONE_ANSWER_BYTES = ALL_ANSWERS_BYTES / 4;

    /// The bytes of one answer, which count against the budget for as long as they are held, capacity included.
    class Text {
    public:
        explicit Text(AnswerBudget& budget) : _budget(budget) {}
        Text(const Text&) = delete;
        ~Text() { release(); }

        /// False, and nothing added, when the answer would grow beyond its share or the budget.
        [[nodiscard]] bool append(const char* bytes, std::size_t count);
        /// The bytes, which go on counting until this is destroyed or released.
        std::string take() { return std::move(_bytes); }
        void release();

    private:
        AnswerBudget& _budget;
        std::string _bytes;
        std::size_t _counted = 0;
    };

    std::size_t get_held() const { return _held; }

private:
    bool take(std::size_t bytes);
    void giveBack(std::size_t bytes) { _held -= bytes; }

    std::atomic<std::size_t> _held = 0;
};

}  // namespace platform
