/*
 * Loads XML assets and offers the small queries that parsers run on their nodes. Nodes are valid
 * only inside the callback of readXmlAsset(), so whatever must last has to be copied out there.
 */
#include "varesk/skeletal/utils/XmlReading.h"

#include <algorithm>
#include <array>

#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

namespace varesk::skeletal {

void readXmlAsset(std::string_view path, const std::function<void(pugi::xml_node)>& read) {
    // Parsing in place alters this buffer and leaves the document pointing into it. Declared
    // first, the text is destroyed last.
    std::string text = platform::Assets::getText(path);
    pugi::xml_document document;
    if (const auto result = document.load_buffer_inplace(text.data(), text.size()); !result) {
        throw platform::Error("{}: {} at byte {}", path, result.description(), result.offset);
    }
    try {
        read(document.document_element());
    } catch (const platform::Error& error) {
        throw platform::Error("{}: {}", path, error.what());
    }
}

std::vector<pugi::xml_node> childElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

std::vector<pugi::xml_node> getElementsByAttribute(std::vector<pugi::xml_node> elements, const char* attribute,
                                                   std::string_view value) {
    std::erase_if(elements, [&](pugi::xml_node element) {
        // pugixml gives empty text for a missing attribute, so without the first test such an
        // element would match an empty value.
        const pugi::xml_attribute found = element.attribute(attribute);
        return !found || found.value() != value;
    });
    return elements;
}

double getNumber(pugi::xml_node element, const char* attribute, double absent) {
    const pugi::xml_attribute found = element.attribute(attribute);
    return found ? platform::parseLeadingNumber(found.value()) : absent;
}

bool getBoolean(pugi::xml_node element, const char* attribute, bool absent) {
    // The match is exact and any other text counts as true, including "False", "no" and "0.0".
    static constexpr std::array<std::string_view, 6> FALSE_TEXTS{"", "0", "NaN", "false", "null", "undefined"};
    const pugi::xml_attribute found = element.attribute(attribute);
    return found ? std::ranges::count(FALSE_TEXTS, found.value()) == 0 : absent;
}

}  // namespace varesk::skeletal
