#pragma once

#include <string>
#include <vector>

namespace currentGame {

class Scenario;

/// The screen-sized pictures, which are too many to hold at once: it has those of one realm and one duel made ready
/// before they show, and lets the others go.
class Scenery {
public:
    static Scenery& get_instance();

    /// Asset ids.
    static std::string islandOf(const Scenario& realm);
    static std::string townOf(const Scenario& realm);

    void prepareRealm(const Scenario& realm);
    /// Chooses the next duel's backdrop at random, unless one is chosen already.
    void prepareBackdrop();
    /// The asset id of the backdrop for the duel that begins now.
    std::string takeBackdrop();

private:
    std::vector<std::string> _realmPictures;
    std::string _backdrop;
    bool _backdropIsUnused = false;
};

}  // namespace currentGame
