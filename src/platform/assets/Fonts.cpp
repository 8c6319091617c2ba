/*
 * Reads every font that "fonts.xml" declares when the shared instance is built, and afterwards
 * only searches that list. Each entry loads its own typeface.
 */
#include "platform/assets/Fonts.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Typeface.h"
#include "platform/assets/XmlElement.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace platform {

Fonts& Fonts::get_instance() {
    return singleton<Fonts>();
}

Fonts::Fonts() {
    const XmlAsset file("fonts.xml");
    const XmlElement root(file, file.get_root());
    for (const XmlElement& entry : root.get_children()) {
        // The minimum size, line height and outline colour are read from the root element, so all
        // fonts share them; the rest belongs to the entry.
        _fonts.push_back(std::make_shared<Font>(Font{
            .id = entry.text("id", ""),
            .fontName = entry.text("family"),
            .typeface = std::make_shared<Typeface>(entry.text("file")),
            .sizeFactor = entry.number("sizeFactor", 1),
            .minimumSize = root.number("minimumSize"),
            .squeeze = entry.number("squeeze", 1),
            .lineHeight = root.number("lineHeight"),
            .outline = entry.number("outline", 0),
            .outlineColor = root.color("outlineColor"),
        }));
        // Has to follow the reading of every attribute above.
        entry.rejectUnread();
    }
}

std::shared_ptr<const Font> Fonts::getFont(std::string_view name) {
    for (const auto& font : get_instance()._fonts) {
        // The first match in file order wins, so an empty name gives the first font. With no fonts
        // declared, even that ends in the error below.
        if (name.empty() || name == font->fontName || Assets::plainId(name) == font->id) return font;
    }
    throw Error("fonts.xml: no font named \"{}\"", name);
}

}  // namespace platform
