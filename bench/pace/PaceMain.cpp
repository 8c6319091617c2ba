/*
 * Plays many games in virtual time and prints their figures as a Markdown table, either of the
 * pace in each realm or, on request, of the tutorial alone. For each difficulty printPace gathers
 * the records of all seeds by realm, and printRow reduces each group to one row of medians, means
 * and worst cases.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "currentGame/idle/IdleProduct.h"
#include "currentGame/scenarios/Scenario.h"
#include "pace/Game.h"
#include "pace/Opening.h"
#include "platform/core/Singleton.h"
#include "support/PrivateDesktop.h"

namespace {

using namespace currentGame;
using pace::RealmRecord;
using Records = std::vector<RealmRecord>;
using pace::HOUR;
using pace::MINUTE;

// Indexed by the same number that is cast to DifficultyMode, so the order has to follow that enum
// and the range that main accepts.
constexpr std::array DIFFICULTY_NAMES{"Easy", "Normal", "Hard", "Iron Man"};

/// One figure of every game, ascending. What never happened counts as infinite.
template <class Figure>
std::vector<double> sorted(const Records& records, Figure RealmRecord::*figure, double unit = 1) {
    std::vector<double> values;
    for (const RealmRecord& record : records) {
        // A plain number becomes a filled optional here, so one line serves both kinds of figure.
        // Infinity survives the division by the unit and sorts last.
        values.push_back(std::optional<double>(record.*figure).value_or(INFINITY) / unit);
    }
    std::ranges::sort(values);
    return values;
}

// Needs at least one value, in ascending order. With an even count it takes the upper of the
// middle two: 1, 2, 5, 9 gives 5.
double median(const std::vector<double>& values) {
    return values[values.size() / 2];
}

std::vector<std::string> neverTrained(const std::string& realm, const Records& records) {
    // The realm's tables are loaded before the ids are asked for, as the last game may have ended
    // in another realm.
    Scenario::get(realm)->loadConfig();
    auto ids = IdleProduct::getIds();
    // A unit trained in just one of the games drops out, so what remains was trained in none.
    for (const RealmRecord& record : records) std::erase_if(ids, [&](auto& id) { return record.trained.contains(id); });
    return ids;
}

void printRow(const char* difficulty, const std::string& realm, const Records& records) {
    using R = RealmRecord;
    const auto typical = [&](auto figure, double unit = 1) { return median(sorted(records, figure, unit)); };
    // The largest value, hence infinite as soon as one game lacks the figure.
    const auto worst = [&](auto figure, double unit = 1) { return sorted(records, figure, unit).back(); };
    // Used for plain counts only, since a single infinite value would make the whole mean
    // infinite.
    const auto mean = [&](auto figure) {
        const auto values = sorted(records, figure);
        return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    };
    // Wins after 10, 12 and 20 hours print as 12.0 (10.0-20.0). A game that was not won turns the
    // upper end into inf.
    const auto hours = sorted(records, &R::won, HOUR);
    const double coin = typical(&R::firstCoin, HOUR);
    // The cells have to match the header in printPace in number and order.
    const std::vector<std::string> cells{
        difficulty,
        realm,
        fmt::format("{:.1f} ({:.1f}-{:.1f})", median(hours), hours.front(), hours.back()),
        fmt::format("{:.1f}", worst(&R::firstConquest, MINUTE)),
        realm != pace::ROUTE[0].id ? ""
        : std::isinf(coin)         ? "later"
                                   : fmt::format("{:.1f}", coin),
        fmt::format("{}", worst(&R::invasions)),
        fmt::format("{:.1f} / {:.1f}", mean(&R::attacksSuffered), mean(&R::provincesLost)),
        fmt::format("{:.1f}", mean(&R::computerBattles)),
        fmt::format("{:.0f} / {:.0f}", typical(&R::longestLull, MINUTE), typical(&R::longestSiege, MINUTE)),
        fmt::format("{:.0e} / {:.0e}", typical(&R::income), typical(&R::bestComputerIncome)),
        fmt::format("{:.0e}", worst(&R::mostMoney)),
        fmt::format("{}", fmt::join(neverTrained(realm, records), ", ")),
    };
    fmt::print("| {} |\n", fmt::join(cells, " | "));
}

void printPace(pace::GameOptions options, const std::vector<int>& difficulties, int games) {
    fmt::print(
        "| difficulty | realm | hours | first conquest | first coin | invasions | attacked / lost | computer battles | "
        "lull / siege | income / computer's | most money | never trained |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    const int firstSeed = options.seed;
    for (const int difficulty : difficulties) {
        options.difficulty = static_cast<DifficultyMode>(difficulty);
        std::map<std::string, Records> realms;
        // A first seed of 1 and 5 games play seeds 1 to 5, and the same ones on each difficulty,
        // so that rows can be compared.
        for (options.seed = firstSeed; options.seed < firstSeed + games; ++options.seed) {
            // Only games that reached a realm add to it, so the later realms may rest on fewer
            // games.
            for (auto& [realm, record] : pace::playGame(options)) realms[realm].push_back(std::move(record));
        }
        // Goes by ROUTE because the map sorts by id, which would put ASGARD before MAIN.
        for (const auto& realm : pace::ROUTE) {
            if (realms.contains(realm.id)) printRow(DIFFICULTY_NAMES[difficulty], realm.id, realms[realm.id]);
        }
    }
}

void printOpenings(const std::vector<int>& difficulties) {
    fmt::print(
        "| difficulty | longest wait | duel won after 0.5 min | 2 min | 5 min | 15 min |\n|---|---|---|---|---|---|\n");
    for (const int difficulty : difficulties) {
        const auto mode = static_cast<DifficultyMode>(difficulty);
        // The waits all come before the reading time, so 0 is enough to measure them.
        fmt::print("| {} | {:.0f} s |", DIFFICULTY_NAMES[difficulty], pace::playOpening(mode, 0).longestWait);
        for (const double minutes : {0.5, 2.0, 5.0, 15.0}) {
            fmt::print(" {:.1f} % |", 100 * pace::playOpening(mode, minutes * MINUTE).odds);
        }
        fmt::print("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    pace::GameOptions options;
    std::vector<int> difficulties{0, 1, 2, 3};
    int games = 5;
    bool tutorial = false;
    CLI::App app("Plays the shipped tables in virtual time and prints their pace. See docs/balance.md.");
    app.add_option("--difficulty", difficulties, "From 0, Easy, to 3, Iron Man")->check(CLI::Range(0, 3));
    app.add_option("--games", games, "Games on each difficulty")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The first game's seed");
    app.add_option("--until", options.lastRealm, "The last realm to play");
    app.add_flag("--visits", options.visits, "Play 15 minutes every 4 hours");
    app.add_flag("--patient", options.patient, "Attack only when fully organized");
    app.add_flag("--diary", options.diary, "Print every duel and every first purchase");
    app.add_flag("--tutorial", tutorial, "Follow only the tutorial");
    // Returns from main at once on a bad option or a request for help, before any game is set up.
    CLI11_PARSE(app, argc, argv);

    // The tables are named from the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
    const support::PrivateDesktop desktop;
    if (tutorial) {
        printOpenings(difficulties);
    } else {
        printPace(options, difficulties, games);
    }
    // Done while the desktop still exists, since that goes only when main returns.
    platform::destroySingletons();
    return 0;
}
