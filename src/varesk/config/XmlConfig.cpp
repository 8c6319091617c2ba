#include "varesk/config/XmlConfig.h"

#include "platform/core/Error.h"

namespace varesk {

void XmlConfig::parse(std::string_view text) {
    const pugi::xml_parse_result result = xml.load_buffer(text.data(), text.size());
    if (!result) throw platform::Error("{}: {} at byte {}", get_path(), result.description(), result.offset);
}

}  // namespace varesk
