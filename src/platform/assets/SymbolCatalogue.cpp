/*
 * Loads every symbol library once, on construction, and indexes the definitions by name for the
 * builder to instantiate later.
 */
#include "platform/assets/SymbolCatalogue.h"

#include <algorithm>

#include "platform/assets/Assets.h"

namespace platform {

SymbolCatalogue::SymbolCatalogue() {
    for (const std::string& id : Assets::list("symbols", ".xml")) {
        // A list never moves its elements, so references to an asset stay valid while later files
        // are added.
        const XmlAsset& file = _files.emplace_back(id);
        for (const XmlElement& symbol : XmlElement(file, file.get_root()).get_children()) {
            if (symbol.get_tag() != "symbol") symbol.fail("a library holds only <symbol> elements");
            const std::string name = symbol.text("name");
            // Names must be unique across all files, not just within one, since `emplace` refuses
            // a name already taken.
            if (!_symbols.emplace(name, symbol).second) symbol.fail("a second symbol named " + name);
        }
    }
}

// The pointer leads into the map and is good for as long as the catalogue lives.
const XmlElement* SymbolCatalogue::find(std::string_view name) const {
    const auto found = _symbols.find(name);
    return found == _symbols.end() ? nullptr : &found->second;
}

std::vector<std::string> SymbolCatalogue::selfContainedNames() const {
    const auto isRequired = [](const XmlElement& child) { return child.get_tag() == "param" && !child.has("default"); };
    std::vector<std::string> names;
    for (const auto& [name, symbol] : _symbols) {
        if (std::ranges::none_of(symbol.get_children(), isRequired)) names.push_back(name);
    }
    return names;
}

}  // namespace platform
