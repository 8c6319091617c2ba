#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace varesk::skeletal {

/// Hands the root element of an XML asset to `read`. Any `Error` on the way names the asset.
void readXmlAsset(std::string_view path, const std::function<void(pugi::xml_node)>& read);

/// The children that are elements, whatever their tags.
std::vector<pugi::xml_node> childElements(pugi::xml_node parent);
std::vector<pugi::xml_node> getElementsByAttribute(std::vector<pugi::xml_node> elements, const char* attribute,
                                                   std::string_view value);

/// `absent` without the attribute; NaN when its text begins with no number.
double getNumber(pugi::xml_node element, const char* attribute, double absent);
bool getBoolean(pugi::xml_node element, const char* attribute, bool absent);

}  // namespace varesk::skeletal
