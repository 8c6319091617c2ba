// The CSV tables. The first byte says which table of the first realm the rest replaces; beyond the last
// table it is only split into rows and cells, which is a hundred times faster.
#include <fstream>

#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "platform/core/Singleton.h"
#include "support/PrivateDesktop.h"
#include "varesk/config/CSVConfig.h"

using platform::Assets;

namespace {

const std::vector<std::string>& tables() {
    static const auto ids = [] {
        auto found = Assets::list("config/Scenarios/MAIN");
        found.insert(found.end(), {"config/Scenarios.csv", "config/Units.csv", "config/Idle Resources.csv"});
        return found;
    }();
    return ids;
}

}  // namespace

std::vector<std::string> fuzz::prepare() {
    std::vector<std::string> seeds;
    for (const std::string& id : tables()) seeds.push_back(static_cast<char>(seeds.size()) + Assets::getText(id));
    seeds.emplace_back("~ID,NAME\r\n1,\"a, \\\"b\\\"\"\n\n2,\n");
    return seeds;
}

void fuzz::run(std::string_view input) {
    if (input.empty()) return;
    const std::size_t table = static_cast<unsigned char>(input[0]);
    if (table >= tables().size()) return varesk::CSVConfig().loadData(input.substr(1));

    const auto root = support::scratchFolder() / "assets";
    const auto file = root / tables()[table];
    create_directories(file.parent_path());
    std::ofstream(file) << input.substr(1);
    Assets::get_instance().addRoot(root);
    accepts([] {
        startCampaign();
        enterRealm("MAIN");
        playAnHour();
    });
    platform::destroySingletons();
    remove(file);
}
