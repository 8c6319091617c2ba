#pragma once

namespace varesk {

/// The ad networks. Only CONNECTOR is served; for the other, every operation does nothing.
enum class AdType { ADMOB, CONNECTOR };

}  // namespace varesk
