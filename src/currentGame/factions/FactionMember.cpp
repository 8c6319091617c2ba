/*
 * Holds one player's identity together with its tactical and strategic state, and draws random
 * units from its army. The constructor creates both states, resetTacticalInfo replaces the
 * tactical one alone, and destroy removes both, after which the methods that read them must not be
 * called.
 */
#include "currentGame/factions/FactionMember.h"

#include <algorithm>

#include "currentGame/config/Cells.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "platform/core/Random.h"

namespace currentGame {
namespace {

/// The units of one kind that are still to be drawn from. Armies grow large, so they are counted and not listed.
struct Stock {
    std::string id;
    int count;
    // The weight of a single unit: its rating, or 1 in a shuffled draw.
    double weightEach;

    double get_weight() const { return count * weightEach; }
};

// An unknown kind rates 0, which keeps it out of a weighted draw.
double ratingOf(const std::string& unitId) {
    const UnitRating* unit = UnitsConfig::get_instance().getUnitRatingFor(unitId);
    return unit ? unit->rating : 0;
}

/// One of the stocks, of which there is at least one, by weight.
std::vector<Stock>::iterator drawFrom(std::vector<Stock>& stocks) {
    double total = 0;
    for (const Stock& stock : stocks) total += stock.get_weight();
    double mark = platform::random() * total;
    // The last stock takes whatever is left, so that rounding cannot lose a draw.
    return std::find_if(stocks.begin(), stocks.end() - 1, [&mark](const Stock& stock) {
        // The mark walks down through the weights. With stocks weighing 10 and 30, a random value
        // of 0.2 sets it at 8 and the first stock takes it below 0; a value of 0.5 sets it at 20,
        // which passes on to the second.
        mark -= stock.get_weight();
        return mark < 0;
    });
}

}  // namespace

FactionMember::FactionMember(const varesk::CSVRow& row, const std::string& scenarioId)
    : id(row.require("ID")),
      name(row.get("NAME")),
      color(row.get("COLOR")),
      icolor(cells::wholeNumber(row.get("ICOLOR"))),
      avatar(row.get("AVATAR")),
      cpuControlled(row.get("CPU") == "TRUE"),
      isPrimaryPlayer(row.get("PRIMARY") == "TRUE"),
      _aiType(row.get("AI")) {
    // Relies on cpuControlled and _aiType, which the initialiser list has already set.
    resetTacticalInfo();
    strategicInfo = std::make_unique<StrategicInfo>(*this, row, scenarioId);
}

// Defined here because unique_ptr needs the complete types, which the header only declares.
FactionMember::~FactionMember() = default;

// Draws without replacement from local counts, so the army itself is unchanged. The line is
// shorter than count when the stocks run out.
std::vector<std::string> FactionMember::getRandomAvailableUnits(int count, bool shuffled) const {
    std::vector<Stock> stocks;
    for (const std::string& unitId : strategicInfo->get_deployableUnits()) {
        // Even when shuffled, a kind with 30 units is three times as likely to be drawn first as
        // one with 10, because each unit weighs 1.
        const Stock stock{unitId, strategicInfo->getResourceCount(unitId), shuffled ? 1 : ratingOf(unitId)};
        if (stock.get_weight() > 0) stocks.push_back(stock);
    }

    std::vector<std::string> line;
    while (std::ssize(line) < count && !stocks.empty()) {
        const auto drawn = drawFrom(stocks);
        line.push_back(drawn->id);
        // An emptied stock must go, as drawFrom could still pick it when it is the last in the
        // list.
        if (--drawn->count == 0) stocks.erase(drawn);
    }
    return line;
}

void FactionMember::resetTacticalInfo() {
    tacticalInfo = std::make_unique<TacticalInfo>(*this, cpuControlled, _aiType);
}

// A zone is open if it names the objective of a building the member holds in tacticalInfo, a
// province it owns, the tutorial zone or the member itself.
bool FactionMember::canDeployIn(const std::string& zone) const {
    const auto namesZone = [&zone](const auto& building) { return building->objectiveName == zone; };
    return std::ranges::any_of(tacticalInfo->get_buildings(), namesZone) || strategicInfo->ownsProvince(zone) ||
           zone == "PTutorial" || zone == id;
}

void FactionMember::destroy() {
    // Both parts are shut down before either is freed, and the null checks allow a second call.
    if (strategicInfo) strategicInfo->destroy();
    if (tacticalInfo) tacticalInfo->destroy();
    strategicInfo.reset();
    tacticalInfo.reset();
}

}  // namespace currentGame
