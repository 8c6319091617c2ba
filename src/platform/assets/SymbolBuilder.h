#pragma once

#include "platform/assets/XmlElement.h"
#include "platform/display/MovieClip.h"

namespace platform {

class SymbolCatalogue;

/// Makes the display objects that a symbol's definition describes.
class SymbolBuilder {
public:
    explicit SymbolBuilder(const SymbolCatalogue& catalogue) : _catalogue(catalogue) {}

    /// `use`, if there is one, gives the parameters.
    MovieClipPtr instantiate(const XmlElement& definition, const XmlElement* use);

private:
    MovieClipPtr buildClip(const XmlElement& element);
    MovieClipPtr buildUse(const XmlElement& element);
    SpritePtr buildBar(const XmlElement& element, MovieClip& timeline);
    DisplayObjectPtr build(const XmlElement& element, MovieClip& timeline);
    /// Adds the element's children to `parent`; they follow the frames of `timeline`.
    void addChildren(const XmlElement& element, Sprite& parent, MovieClip& timeline);

    const SymbolCatalogue& _catalogue;
    int _depth = 0;
};

}  // namespace platform
