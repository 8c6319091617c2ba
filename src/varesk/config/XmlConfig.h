#pragma once

#include <pugixml.hpp>

#include "varesk/config/TextConfig.h"

namespace varesk {

/// A configuration that is an XML document.
class XmlConfig : public TextConfig {
public:
    pugi::xml_document xml;

private:
    void parse(std::string_view text) override;
};

}  // namespace varesk
