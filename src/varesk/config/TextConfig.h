#pragma once

#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"

namespace varesk {

/// A configuration that is loaded from a text, out of the assets or over the network, and announces
/// `Event::COMPLETE` once it has parsed it.
class TextConfig : public platform::EventDispatcher {
public:
    /// A local load completes before it returns. A remote one completes between frames, or never if it fails.
    void load(std::string_view path, bool isRemote = false);
    void loadData(std::string_view text);

    bool get_isRemote() const { return _isRemote; }

protected:
    virtual void parse(std::string_view text) = 0;
    const std::string& get_path() const { return _path; }

private:
    void onLoad(std::string_view text);
    void handleLoadRemoteError(std::string_view error, int status);

    std::string _path;
    bool _isRemote = false;
    platform::ScopedHandle _request;
};

}  // namespace varesk
