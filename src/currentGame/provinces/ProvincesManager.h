#pragma once

#include <deque>
#include <string>
#include <vector>

#include "currentGame/provinces/Province.h"

namespace currentGame {

class FactionMember;

/// The provinces of the loaded realm, in table order, and who owns them. Assembling a realm replaces it.
class ProvincesManager {
public:
    /// The province through which a realm is entered, which the computer members never attack.
    static constexpr const char* ENTRY_PROVINCE = "P1";

    static ProvincesManager& get_instance();
    static void reset();

    /// A province with the same id is replaced.
    void addProvince(Province province);
    const Province* getProvinceById(const std::string& id) const;
    const std::deque<Province>& allProvincesIterator() const { return _provinces; }
    std::vector<std::string> allProvincesIds() const;
    bool isTutorial(const std::string& id) const { return id == ENTRY_PROVINCE; }

    /// Null when nobody owns the province.
    FactionMember* getOwner(const std::string& id) const;
    /// Takes the province from everyone who claims it and gives it to `member`. With `save`, all of them write their
    /// state into the player record.
    void assignProvince(FactionMember& member, const std::string& id, bool save = true);
    int getProvinceCountForOwner(const FactionMember& member) const;

    /// One line per province with its initial and current owner, for the trace.
    std::string toString() const;

private:
    std::deque<Province> _provinces;
};

}  // namespace currentGame
