/*
 * Answers requests for symbols by name from one catalogue, which the shared instance owns; create
 * looks up the definition and has a fresh SymbolBuilder make a new clip from it.
 */
#include "platform/assets/Symbols.h"

#include "platform/assets/SymbolBuilder.h"
#include "platform/assets/SymbolCatalogue.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace platform {

Symbols& Symbols::get_instance() {
    return singleton<Symbols>();
}

Symbols::Symbols() : _catalogue(std::make_unique<SymbolCatalogue>()) {}

// Defined here because the header only declares SymbolCatalogue, and unique_ptr needs the whole
// type to delete it.
Symbols::~Symbols() = default;

MovieClipPtr Symbols::create(std::string_view name) {
    const SymbolCatalogue& catalogue = *get_instance()._catalogue;
    const XmlElement* definition = catalogue.find(name);
    if (!definition) throw Error("no library under symbols/ has a symbol named \"{}\"", name);
    return SymbolBuilder(catalogue).instantiate(*definition, nullptr);
}

bool Symbols::exists(std::string_view name) {
    return get_instance()._catalogue->find(name) != nullptr;
}

std::vector<std::string> Symbols::names() {
    return get_instance()._catalogue->selfContainedNames();
}

}  // namespace platform
