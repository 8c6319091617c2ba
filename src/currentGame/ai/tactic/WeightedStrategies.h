#pragma once

#include <vector>

namespace currentGame::tactic {

/// The base of the behaviours that choose by a weighted sum of small scoring functions.
template <class... Arguments>
class WeightedStrategies {
public:
    using Strategy = double (*)(Arguments...);

    /// A candidate with this score, or a lower one, is never chosen.
    static constexpr double NEVER = -1000;

    void addStrategy(Strategy strategy, double weight = 1) { _strategies.push_back({strategy, weight}); }

protected:
    struct Weighted {
        Strategy strategy;
        double weight;
    };

    double score(Arguments... arguments) const {
        double sum = 0;
        for (const auto& [strategy, weight] : _strategies) sum += strategy(arguments...) * weight;
        return sum;
    }

    /// The first of the candidates with the highest score; null when none is good enough.
    template <class Candidate, class Score>
    static Candidate* chooseBest(const std::vector<Candidate*>& candidates, Score scoreOf) {
        Candidate* best = nullptr;
        double bestScore = NEVER;
        for (Candidate* candidate : candidates) {
            const double candidateScore = scoreOf(candidate);
            if (candidateScore > bestScore) {
                best = candidate;
                bestScore = candidateScore;
            }
        }
        return best;
    }

    std::vector<Weighted> _strategies;
};

}  // namespace currentGame::tactic
