#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// One entry of the credits. Tapping it opens `url`, if there is one.
struct Credit {
    std::string title;  ///< The track or the sound pack; the maker has none.
    std::string author;
    std::string site;      ///< The line shown under the author, usually the address in short.
    std::string siteName;  ///< The site's short name in page views.
    std::string url;
};

/// Where the player's data lives, and what the optional settings file says. Every address and key is empty by
/// default, so nothing leaves the machine. The file's members carry the names of the fields below.
class LaunchSettings {
public:
    static constexpr const char* APPLICATION_NAME = "Corvantis";

    static LaunchSettings& get_instance();
    LaunchSettings();

    /// Applies the command line; an empty path stands for the default. The default settings file may be absent, a
    /// named one may not. A file of another user is not read at the default name, and read with a warning when it is
    /// named. Throws Error naming the file, the member and the fault, but never quoting a value.
    void load(const std::filesystem::path& dataFolderOption, const std::filesystem::path& settingsFileOption);

    /// Whether any address is set that the game would send to unasked.
    bool hasOutsideAddress() const;
    /// Those addresses, each once, in order.
    std::vector<std::string> outsideAddresses() const;

    std::filesystem::path dataFolder;

    // Services that the game sends to.
    std::string pageViewAddress;
    std::string appEventAddress;
    std::string eventCollectionAddress;
    std::string reportAddress;

    // Accounts at those services.
    std::string analyticsId;
    std::string analyticsSite;
    std::string eventProjectId;
    std::string eventWriteKey;
    std::string socialAppId;

    // Pages that the player may open.
    std::string gamesPortalUrl;
    std::string makerUrl;
    std::string storeUrl;
    std::string feedbackEmail;

    std::string appPackage = "corvantis";
    std::string heroGeneralAchievementId = "hero_of_asgard";

    Credit makerCredit;  ///< Its `url` is `makerUrl` unless the file gives another.
    Credit musicCredit;
    Credit soundCredit;
};

}  // namespace platform
