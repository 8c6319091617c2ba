#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"

namespace platform {

class SymbolCatalogue;

/// The drawn symbols of all libraries under "symbols/", by name. docs/symbols.md describes the files.
class Symbols {
public:
    static Symbols& get_instance();
    Symbols();
    ~Symbols();

    /// A new instance, named as the symbol. An unknown or malformed symbol is an `Error` naming the file and the fault.
    static MovieClipPtr create(std::string_view name);
    static bool exists(std::string_view name);
    /// The sorted names of the symbols that can be made without parameters.
    static std::vector<std::string> names();

private:
    std::unique_ptr<SymbolCatalogue> _catalogue;
};

}  // namespace platform
