/*
 * Builds the achievement list from the realm and unit tables and gives the platform the function
 * that builds it, not a finished list. The rows of both tables count only if they carry an
 * achievement id.
 */
#include "currentGame/achievements/AchievementCatalogue.h"

#include "platform/services/Achievements.h"
#include "platform/services/LaunchSettings.h"
#include "varesk/config/CSVConfig.h"

namespace currentGame {
namespace {

constexpr const char* ID_COLUMN = "ACHIEVEMENT_ID";

/// Read apart from the game's own table readers, which hold only the realm that is being played.
platform::OrderedMap<varesk::CSVRow> rowsOf(const std::string& path) {
    varesk::CSVConfig table;
    table.load(path);
    return table.get_rows();
}

std::vector<platform::Achievement> listAchievements() {
    std::vector<platform::Achievement> list;
    for (const auto& [id, realm] : rowsOf("assets/config/Scenarios.csv")) {
        // Skipped before the path is required, so a realm without an achievement needs neither
        // LOCAL_PATH nor a province table here.
        if (realm.get(ID_COLUMN).empty()) continue;
        // The number of rows is the number of provinces: a table with 12 rows gives 12.
        const auto provinces = static_cast<int>(rowsOf(realm.require("LOCAL_PATH") + "/Provinces.csv").size());
        list.push_back({realm.get(ID_COLUMN), realm.get("NAME"), "Hold every province of this realm.", provinces});
    }
    list.push_back({platform::LaunchSettings::get_instance().heroGeneralAchievementId, "Hero of Asgard",
                    "Win a battle in Asgard with a Hero General."});
    for (const auto& [id, unit] : rowsOf("assets/config/Units.csv")) {
        if (!unit.get(ID_COLUMN).empty())
            list.push_back({unit.get(ID_COLUMN), unit.get("NAME"), "Train one for your army."});
    }
    return list;
}

}  // namespace

void installAchievementCatalogue() {
    // Passed without a call, so installing it reads no table.
    platform::Achievements::get_instance().set_catalogue(listAchievements);
}

}  // namespace currentGame
