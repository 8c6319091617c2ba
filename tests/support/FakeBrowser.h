#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"

namespace support {

/// While it lives, the pages that the game opens are written down and no real browser starts.
class FakeBrowser {
public:
    FakeBrowser() {
        const std::filesystem::path program = scratchFolder() / "xdg-open";
        platform::files::write(program, "#!/bin/sh\necho \"$1\" >> \"$0.log\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", scratchFolder().c_str(), 1);
    }
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;
    ~FakeBrowser() { setenv("PATH", _searchPath.c_str(), 1); }

    /// Waits until a page has been opened. Gives the addresses opened since the last call, one a line.
    std::string takeOpened() const {
        const std::filesystem::path log = scratchFolder() / "xdg-open.log";
        std::string opened;
        if (pollUntil([&] { return (opened = platform::files::read(log).value_or("")).ends_with('\n'); })) {
            std::filesystem::remove(log);
        }
        return opened;
    }

private:
    std::string _searchPath = std::getenv("PATH");
};

}  // namespace support
