/*
 * Rates every unit kind of the table, ranks the kinds of each role into five tiers and works out
 * which kinds beat which. Loading runs build for each row, which fills the ratings and the
 * maximums, and only then assigns the tiers, since these depend on how many kinds a role has. The
 * matchups are costlier, so a load only clears them and the first query fills them.
 */
#include "currentGame/config/UnitsConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "currentGame/config/Cells.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/core/Numbers.h"
#include "platform/core/Trace.h"

namespace currentGame {
namespace {

/// The share of a role's units in each tier, strongest first.
constexpr double TIER_SHARES[] = {0.1, 0.2, 0.3, 0.2, 0.2};

// The values fill UnitStatistics by position, so their order must match the order of its fields.
UnitStatistics readStatistics(const varesk::CSVRow& row) {
    return {cells::real(row.get("ATK_SOFT")),
            cells::real(row.get("ATK_HARD")),
            cells::real(row.get("ATK_MAGIC")),
            cells::real(row.get("DEF_GROUND")),
            IdleUtils::parseFloatValue(row.get("CRITICAL")),
            IdleUtils::parseFloatValue(row.get("FIRST_ATTACK"))};
}

}  // namespace

void UnitsConfig::processRows(varesk::StringReader& reader, std::string_view idColumn) {
    _unitRatings.clear();
    // Emptying the matchups makes the next query compute them from the new rows.
    _matchups.clear();
    TableReader::processRows(reader, idColumn);
    for (const UnitRole role : allValues<UnitRole>()) assignTiers(role);

    platform::trace("------ RATINGS -----");
    for (const auto& [id, unit] : _unitRatings) {
        platform::trace("\t{}\t\t{{ id: {}, rating: {}, role: {}, tier: {} }}", id, id, unit.rating,
                        toString(unit.role), unit.tier);
    }
}

void UnitsConfig::build(const varesk::CSVRow& row) {
    // A row from which no unit can be built stops the load now, and not a duel hours into the game.
    [[maybe_unused]] const Unit trial(row);

    const UnitStatistics statistics = readStatistics(row);
    calculateMaximums(statistics);
    // The tier stays 0 until all rows are in and assignTiers runs.
    _unitRatings.set(row.get_id(), calculateRating(row, statistics));
}

// Soft attack counts once, hard attack and defence twice and magic attack three times; the
// critical value then scales the sum. Attacks of 2, 1 and 0 with a defence of 3 give 10, and a
// critical of 0.5 makes that 15. The first attack is not rated.
UnitRating UnitsConfig::calculateRating(const varesk::CSVRow& row, const UnitStatistics& statistics) {
    const double strength =
        statistics.softAttack + 2 * statistics.hardAttack + 3 * statistics.magicAttack + 2 * statistics.defense;
    return {row.get_id(), strength * (1 + statistics.critical), cells::tag<UnitRole>(row, "ROLE")};
}

void UnitsConfig::calculateMaximums(const UnitStatistics& statistics) {
    using S = UnitStatistics;
    for (const auto field :
         {&S::softAttack, &S::hardAttack, &S::magicAttack, &S::defense, &S::critical, &S::firstAttack}) {
        // When one operand is NaN, fmax returns the other, so a NaN cell cannot spoil a maximum.
        _maximums.*field = std::fmax(_maximums.*field, statistics.*field);
    }
}

// Walks the role's kinds from the strongest down and deals them out to the tiers. Of seven kinds,
// tier 1 is due 0.7 and takes one, which leaves a carry of 0.3; tier 2 is due 1.4 - 0.3 = 1.1 and
// takes two. Tiers 3 to 5 get two, one and one.
void UnitsConfig::assignTiers(UnitRole role) {
    const std::vector<UnitRating> ordered = getOrderedRatings(role);
    auto next = ordered.begin();
    int tier = 0;
    // Each tier is rounded up, and the next one pays for that.
    double carry = 0;
    for (const double share : TIER_SHARES) {
        ++tier;
        const double exact = share * static_cast<double>(ordered.size()) - carry;
        // With few kinds the share can fall below the carry: a single kind goes to tier 1, then
        // 0.2 - 0.9 rounds up to 0 and the remaining 0.7 is passed on.
        carry = std::ceil(exact) - exact;
        for (int left = platform::toInt(std::ceil(exact)); left > 0 && next != ordered.end(); --left, ++next) {
            // The ordered list holds copies, so the tier is written to the stored rating by id.
            _unitRatings.at(next->id).tier = tier;
        }
    }
}

std::vector<UnitRating> UnitsConfig::getOrderedRatings(UnitRole role) const {
    std::vector<UnitRating> ratings;
    for (const auto& [id, unit] : _unitRatings) {
        if (unit.role == role) ratings.push_back(unit);
    }
    // NaN has no place in an order, so it counts as weakest.
    std::ranges::stable_sort(ratings, std::greater{},
                             [](const UnitRating& unit) { return std::fmax(unit.rating, -HUGE_VAL); });
    return ratings;
}

UnitsConfig::Ids UnitsConfig::getUnitIdsFor(UnitRole role, int tier) const {
    Ids ids;
    for (const auto& [id, unit] : _unitRatings) {
        if (unit.role == role && unit.tier == tier) ids.push_back(id);
    }
    return ids;
}

// Builds a unit from every row and compares each with all of them, itself included. Every kind
// gets an entry, even one with empty lists.
void UnitsConfig::calculateWeakness() {
    std::vector<std::shared_ptr<const Unit>> units;
    for (const auto& [id, row] : _config) units.push_back(std::make_shared<Unit>(row));

    _matchups.clear();
    for (const auto& unit : units) {
        Matchups& matchups = _matchups[unit->id];
        for (const auto& other : units) {
            // If MAX_HEALTH were 10, dealing 4 and taking 6 would count as strong, since the reply
            // shrinks to 6 * 6 / 10 = 3.6. The same pair would also land in veryWeakAgainst, as
            // that test uses the full 6.
            const double dealt = unit->simulateIdealAttack(*other, 1, 1);
            const double taken = other->simulateIdealAttack(*unit, 1, 1);
            // The other's reply is weakened by the blow that it took first.
            if (dealt > 3 && dealt > taken * (Unit::MAX_HEALTH - dealt) / Unit::MAX_HEALTH)
                matchups.strongAgainst.push_back(other->id);
            // The two weak lists exclude each other: a blow of 6 or more is entered only as very
            // weak.
            if (taken >= 6) {
                matchups.veryWeakAgainst.push_back(other->id);
            } else if (taken >= 3) {
                matchups.weakAgainst.push_back(other->id);
            }
        }
    }
}

// The result keeps the order of the table, not that of the candidates. The isWeakAgainst family
// passes a single candidate and checks whether it survives.
UnitsConfig::Ids UnitsConfig::filterIds(const std::string& id, Ids Matchups::*list, const Ids& candidates) {
    if (_matchups.empty()) calculateWeakness();
    const Matchups* matchups = _matchups.find(id);
    Ids ids = matchups ? matchups->*list : Ids{};
    std::erase_if(ids,
                  [&](const std::string& other) { return std::ranges::find(candidates, other) == candidates.end(); });
    return ids;
}

}  // namespace currentGame
