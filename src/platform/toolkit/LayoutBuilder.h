#pragma once

#include <string_view>

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Builds the component tree of a layout asset. Any fault is an `Error` that names the file.
ComponentPtr buildLayout(std::string_view assetId);
/// The same for a layout's text; `source` stands for the file's name.
ComponentPtr buildLayoutFromText(std::string_view xml, std::string_view source);

}  // namespace platform::toolkit
