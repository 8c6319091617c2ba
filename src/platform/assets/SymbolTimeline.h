#pragma once

#include <array>
#include <utility>

#include "platform/assets/XmlElement.h"
#include "platform/display/MovieClip.h"

namespace platform {

// What the elements of a symbol say about frames.

/// A number of a display object that an attribute sets and a key animates.
struct SymbolProperty {
    const char* name;
    void (*set)(DisplayObject& object, double value);
};
extern const std::array<SymbolProperty, 8> SYMBOL_PROPERTIES;

/// An empty clip with the element's frames, labels and way of playing.
MovieClipPtr makeTimeline(const XmlElement& element);
/// The first and last frame that a label, a number or a range such as "3-8" names.
std::pair<int, int> framesNamed(const XmlElement& element, std::string_view word, const MovieClip& timeline);
/// Makes the object show on the element's frames and move through its keys.
void followFrames(const XmlElement& element, const DisplayObjectPtr& object, MovieClip& timeline);
/// Makes `window` show more of its children with each frame, as a bar element says.
void uncoverByFrame(const XmlElement& element, const SpritePtr& window, MovieClip& timeline);

}  // namespace platform
