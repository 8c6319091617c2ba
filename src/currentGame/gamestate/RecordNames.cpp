/*
 * Answers whether a name exists by reading the ids of the game's tables on demand. The queries are
 * const, so the sets they fill are mutable and serve later questions from memory.
 */
#include "currentGame/gamestate/RecordNames.h"

#include "currentGame/scenarios/ScenariosEnum.h"
#include "varesk/config/CSVConfig.h"

namespace currentGame {
namespace {

// The set type is a template parameter because Ids is private to RecordNames and cannot be named
// here.
template <class Ids>
Ids idsOf(const std::string& table) {
    varesk::CSVConfig rows;
    rows.load(table);
    const std::vector<std::string> ids = rows.getAllIds();
    return Ids(ids.begin(), ids.end());
}

}  // namespace

bool RecordNames::isRealm(std::string_view id) {
    return fromTag<ScenariosEnum>(id).has_value();
}

bool RecordNames::isResource(std::string_view id) const {
    // An empty set stands for a table not read yet.
    if (_resources.empty()) _resources = idsOf<Ids>("assets/config/Idle Resources.csv");
    return contains(_resources, id);
}

const RecordNames::Realm& RecordNames::tablesOf(const std::string& realm) const {
    if (const auto known = _realms.find(realm); known != _realms.end()) return known->second;
    if (_realmFolders.empty()) {
        varesk::CSVConfig realms;
        realms.load("assets/config/Scenarios.csv");
        for (const auto& [id, row] : realms.get_rows()) _realmFolders.emplace(id, row.get("LOCAL_PATH"));
    }
    // The entry is made before the realm is checked, so an unknown realm is remembered with empty
    // sets and answers no to every name. References handed out stay valid, as a std::map does not
    // move its elements when it grows.
    Realm& tables = _realms[realm];
    if (const auto folder = _realmFolders.find(realm); isRealm(realm) && folder != _realmFolders.end()) {
        tables.members = idsOf<Ids>(folder->second + "/Faction Members.csv");
        tables.factories = idsOf<Ids>(folder->second + "/Idle Factories.csv");
        tables.infrastructures = idsOf<Ids>(folder->second + "/Idle Infrastructure.csv");
    }
    return tables;
}

}  // namespace currentGame
