#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class CrashReporter;
}

namespace varesk {

/// Reports the first uncaught error of a run, and every problem that the player asks to report, each with the saved
/// record attached.
class CrashFacade {
public:
    static CrashFacade& get_instance();
    CrashFacade();
    ~CrashFacade();

    /// Starts listening for uncaught errors.
    void init();

    /// `onComplete` gets the server's reply in a later frame, and is not called when the report fails. It may outlive
    /// the caller, so it must hold it weakly.
    void postError(const std::string& message, std::function<void(const std::string& reply)> onComplete);

    /// The report with the stored record appended. The running game is left as it is.
    static std::string attachSaveGame(const std::string& report);

private:
    std::unique_ptr<platform::CrashReporter> _reporter;
};

}  // namespace varesk
