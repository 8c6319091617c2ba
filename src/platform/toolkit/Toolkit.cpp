/*
 * Hands callers the shared `Toolkit` through the `singleton` helper.
 */
#include "platform/toolkit/Toolkit.h"

#include "platform/core/Singleton.h"

namespace platform::toolkit {

Toolkit& Toolkit::get_instance() {
    return singleton<Toolkit>();
}

}  // namespace platform::toolkit
