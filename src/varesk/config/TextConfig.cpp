#include "varesk/config/TextConfig.h"

#include "platform/assets/Assets.h"
#include "platform/core/Trace.h"
#include "platform/net/HttpClient.h"

namespace varesk {

void TextConfig::load(std::string_view path, bool isRemote) {
    _path = path;
    _isRemote = isRemote;
    _request.reset();
    if (!isRemote) {
        loadData(platform::Assets::getText(path));
        return;
    }
    _request = platform::HttpClient::get_instance().send({_path}, [this](const platform::HttpResponse& response) {
        if (response.succeeded()) {
            onLoad(response.body);
        } else {
            handleLoadRemoteError(response.error, response.status);
        }
    });
}

void TextConfig::loadData(std::string_view text) {
    parse(text);
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void TextConfig::onLoad(std::string_view text) {
    loadData(text);
}

void TextConfig::handleLoadRemoteError(std::string_view error, int status) {
    platform::trace("ERROR: loading remote data failed");
    platform::trace("{}", error);
    platform::trace("ioError");
    platform::trace("{}", status);
    platform::trace("ERROR end");
}

}  // namespace varesk
