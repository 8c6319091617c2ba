#include "currentGame/config/ProvincesConfig.h"

#include "currentGame/provinces/ProvincesManager.h"

namespace currentGame {

void ProvincesConfig::build(const varesk::CSVRow& row) {
    ProvincesManager::get_instance().addProvince(Province(row));
}

}  // namespace currentGame
