#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/XmlElement.h"

namespace platform {

/// The definitions in every file under "symbols/", by name.
class SymbolCatalogue {
public:
    SymbolCatalogue();

    /// Null when there is no such symbol.
    const XmlElement* find(std::string_view name) const;
    /// The symbols whose parameters all have defaults.
    std::vector<std::string> selfContainedNames() const;

private:
    std::list<XmlAsset> _files;
    std::map<std::string, XmlElement, std::less<>> _symbols;
};

}  // namespace platform
