#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace currentGame {

/// The names that the game's own types and tables give the keys of the stored maps: the realms, each realm's members
/// and buildings, and the resources. The game writes no key of its own making, so one outside these comes from
/// damage. A record is judged before the game loads its tables, so these read the tables' ids themselves, each table
/// once, when it is first asked about.
class RecordNames {
public:
    /// A realm of `ScenariosEnum`, as the realm maps of the record are keyed.
    static bool isRealm(std::string_view id);

    bool isMember(const std::string& realm, std::string_view id) const { return contains(tablesOf(realm).members, id); }
    bool isFactory(const std::string& realm, std::string_view id) const {
        return contains(tablesOf(realm).factories, id);
    }
    bool isInfrastructure(const std::string& realm, std::string_view id) const {
        return contains(tablesOf(realm).infrastructures, id);
    }
    bool isResource(std::string_view id) const;

private:
    using Ids = std::set<std::string, std::less<>>;
    struct Realm {
        Ids members;
        Ids factories;
        Ids infrastructures;
    };

    static bool contains(const Ids& ids, std::string_view id) { return ids.find(id) != ids.end(); }
    /// Empty for a realm that the realm table lacks.
    const Realm& tablesOf(const std::string& realm) const;

    mutable std::map<std::string, Realm, std::less<>> _realms;
    mutable std::map<std::string, std::string, std::less<>> _realmFolders;  ///< Read with the first realm.
    mutable Ids _resources;                                                 ///< Read when first asked about.
};

}  // namespace currentGame
