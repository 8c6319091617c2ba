#pragma once

#include <string>
#include <vector>

#include "currentGame/config/TableReader.h"
#include "currentGame/types/UnitRole.h"

namespace currentGame {

/// A unit kind's strength in one figure, and its rank within its role.
struct UnitRating {
    std::string id;
    double rating = 0;
    UnitRole role = UnitRole::INFANTRY;
    /// From 1, the strongest tenth, to 5.
    int tier = 0;
};

/// The combat statistics of a unit kind, as the unit table reads them.
struct UnitStatistics {
    double softAttack = -1;
    double hardAttack = -1;
    double magicAttack = -1;
    double defense = -1;
    double critical = -1;
    double firstAttack = -1;
};

/// Reads "Units.csv", the catalogue of every realm's unit kinds, rates and ranks them, and knows which kinds are weak
/// against which. Lookups give null or nothing for an id that the table lacks.
class UnitsConfig : public TableReader<UnitsConfig> {
public:
    using Ids = std::vector<std::string>;

    // The largest value of each statistic in the table; -1 until it is loaded.
    static double MAX_SOFT_ATTACK() { return get_instance()._maximums.softAttack; }
    static double MAX_HARD_ATTACK() { return get_instance()._maximums.hardAttack; }
    static double MAX_MAGIC_ATTACK() { return get_instance()._maximums.magicAttack; }
    static double MAX_DEFENSE() { return get_instance()._maximums.defense; }
    static double MAX_CRITICAL() { return get_instance()._maximums.critical; }
    static double MAX_FIRST_ATTACK() { return get_instance()._maximums.firstAttack; }

    const varesk::CSVRow* getConfigForUnitId(const std::string& id) const { return _config.find(id); }
    Ids getAllUnitIds() const { return getAllIds(); }
    const UnitRating* getUnitRatingFor(const std::string& id) const { return _unitRatings.find(id); }
    /// Highest rating first; equal ratings in table order.
    std::vector<UnitRating> getOrderedRatings(UnitRole role) const;
    Ids getUnitIdsFor(UnitRole role, int tier) const;

    /// Lets every kind trade an ideal blow with every kind. The queries below run it on first use.
    void calculateWeakness();
    bool isWeakAgainst(const std::string& a, const std::string& b) { return !getWeakAgainst(a, {b}).empty(); }
    bool isVeryWeakAgainst(const std::string& a, const std::string& b) { return !getVeryWeakAgainst(a, {b}).empty(); }
    bool isStrongAgainst(const std::string& a, const std::string& b) { return !getStrongAgainst(a, {b}).empty(); }
    Ids getWeakAgainst(const std::string& id, const Ids& candidates) {
        return filterIds(id, &Matchups::weakAgainst, candidates);
    }
    Ids getVeryWeakAgainst(const std::string& id, const Ids& candidates) {
        return filterIds(id, &Matchups::veryWeakAgainst, candidates);
    }
    Ids getStrongAgainst(const std::string& id, const Ids& candidates) {
        return filterIds(id, &Matchups::strongAgainst, candidates);
    }

protected:
    void processRows(varesk::StringReader& reader, std::string_view idColumn) override;
    void build(const varesk::CSVRow& row) override;

private:
    struct Matchups {
        Ids strongAgainst;
        Ids weakAgainst;
        Ids veryWeakAgainst;
    };

    static UnitRating calculateRating(const varesk::CSVRow& row, const UnitStatistics& statistics);
    void calculateMaximums(const UnitStatistics& statistics);
    void assignTiers(UnitRole role);
    Ids filterIds(const std::string& id, Ids Matchups::*list, const Ids& candidates);

    platform::OrderedMap<UnitRating> _unitRatings;
    platform::OrderedMap<Matchups> _matchups;
    UnitStatistics _maximums;
};

}  // namespace currentGame
