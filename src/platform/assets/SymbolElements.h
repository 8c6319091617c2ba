#pragma once

#include "platform/assets/XmlElement.h"
#include "platform/display/MovieClip.h"

namespace platform {

// The elements of a symbol that hold no others.

DisplayObjectPtr buildImage(const XmlElement& element);
DisplayObjectPtr buildText(const XmlElement& element);
DisplayObjectPtr buildArea(const XmlElement& element);
/// A rect, circle, ellipse or path; any other element is an error.
DisplayObjectPtr buildShape(const XmlElement& element);
DisplayObjectPtr buildRing(const XmlElement& element, MovieClip& timeline);

}  // namespace platform
