#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

/// A parsed XML asset that can say where its elements stand. A malformed file raises an `Error` with its line.
class XmlAsset {
public:
    explicit XmlAsset(std::string id);

    pugi::xml_node get_root() const { return _document.document_element(); }
    /// "file:line".
    std::string locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

private:
    std::string locate(std::ptrdiff_t offset) const;

    std::string _id, _text;
    pugi::xml_document _document;
};

}  // namespace platform
