#pragma once

#include "platform/toolkit/LayoutController.h"

namespace currentGame {

class Province;

/// The label under a castle: the province's name and an icon for each of its strategic resources.
class StateStrategicMap_ProvinceInfo : public platform::toolkit::LayoutController {
public:
    StateStrategicMap_ProvinceInfo();

    /// Only appends, so a label is filled once.
    void update(const Province& province);
};

}  // namespace currentGame
