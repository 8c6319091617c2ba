#pragma once

namespace platform {

/// How much of a stored value its reader could use: nothing, only a part (the rest keeps its defaults), or all of it.
enum class Readability { NONE, PART, WHOLE };

}  // namespace platform
