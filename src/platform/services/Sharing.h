#pragma once

#include <string>

namespace platform {

class BitmapData;

/// The desktop's share sheet: the message goes to the clipboard and the picture, if there is one, to `shared/` in the
/// data folder. The player is told what worked.
void share(const std::string& title, const std::string& message, const BitmapData* picture = nullptr);

}  // namespace platform
