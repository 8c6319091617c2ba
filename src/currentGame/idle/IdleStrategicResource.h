#pragma once

#include "currentGame/idle/SelfFactory.h"

namespace currentGame {

/// A good that provinces supply and buildings need.
class IdleStrategicResource : public SelfFactory<IdleStrategicResource> {
public:
    explicit IdleStrategicResource(const varesk::CSVRow& row);

    const std::string id;
    const std::string name;
    const int order;
    const std::string iconSmall;
    const std::string iconDisabledSmall;  ///< Shown while the member lacks the resource.
};

}  // namespace currentGame
