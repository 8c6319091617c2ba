#include "varesk/facades/CrashFacade.h"

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/CrashReporter.h"
#include "varesk/gamestate/GameStateManager.h"

namespace varesk {

CrashFacade& CrashFacade::get_instance() {
    return platform::singleton<CrashFacade>();
}

CrashFacade::CrashFacade() = default;
CrashFacade::~CrashFacade() = default;

void CrashFacade::init() {
    if (!_reporter) _reporter = std::make_unique<platform::CrashReporter>(&attachSaveGame);
}

void CrashFacade::postError(const std::string& message, std::function<void(const std::string&)> onComplete) {
    init();
    _reporter->report("GENERATED_BY_USER", platform::Error("{}", message), std::move(onComplete));
}

std::string CrashFacade::attachSaveGame(const std::string& report) {
    // The error being reported may be that the storage could not be opened.
    const auto* manager = platform::existingSingleton<GameStateManager>();
    const std::string record = manager ? manager->get_storedObject().toJson() : "null";
    return report + "\n" + std::string(38, '-') + "\nsavegame: " + record + "\n";
}

}  // namespace varesk
