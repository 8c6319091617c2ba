/*
 * Fills the settings from built-in defaults, the command line and an optional JSON file. load
 * settles the data folder first, then picks the settings file, checks whose it is and applies its
 * members one by one. Tables tie each member name to a string field, so one routine serves both
 * the settings and the credits, and anything the tables lack is an error. The outside addresses
 * are worked out from the fields at each call, so they follow whatever was loaded.
 */
#include "platform/services/LaunchSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/Notices.h"
#include "platform/services/UserFolders.h"
#include "platform/services/WebAddress.h"
#include "platform/storage/Files.h"
#include "platform/storage/Place.h"
#include "platform/storage/Value.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr bool ADDRESS = true;

// Ties a name in the file to a string member of Owner, through a pointer to member, so that assign
// can write to it without knowing the field.
template <class Owner>
struct Field {
    std::string_view name;
    std::string Owner::*text;
    bool isAddress = false;
};

// A new setting needs an entry here, or a file that uses it is refused. Entries marked ADDRESS
// must hold a web address or be empty; the others take any text.
constexpr Field<LaunchSettings> SETTINGS_FIELDS[] = {
    {"pageViewAddress", &LaunchSettings::pageViewAddress, ADDRESS},
    {"appEventAddress", &LaunchSettings::appEventAddress, ADDRESS},
    {"eventCollectionAddress", &LaunchSettings::eventCollectionAddress, ADDRESS},
    {"reportAddress", &LaunchSettings::reportAddress, ADDRESS},
    {"analyticsId", &LaunchSettings::analyticsId},
    {"analyticsSite", &LaunchSettings::analyticsSite},
    {"eventProjectId", &LaunchSettings::eventProjectId},
    {"eventWriteKey", &LaunchSettings::eventWriteKey},
    {"socialAppId", &LaunchSettings::socialAppId},
    {"gamesPortalUrl", &LaunchSettings::gamesPortalUrl, ADDRESS},
    {"makerUrl", &LaunchSettings::makerUrl, ADDRESS},
    {"storeUrl", &LaunchSettings::storeUrl, ADDRESS},
    {"feedbackEmail", &LaunchSettings::feedbackEmail},
    {"appPackage", &LaunchSettings::appPackage},
    {"heroGeneralAchievementId", &LaunchSettings::heroGeneralAchievementId},
};

constexpr Field<Credit> CREDIT_FIELDS[] = {
    {"title", &Credit::title},       {"author", &Credit::author},    {"site", &Credit::site},
    {"siteName", &Credit::siteName}, {"url", &Credit::url, ADDRESS},
};

// The result refers into `value`, which must outlive it. `what` is used for the error message
// alone.
const Value::Object& membersOf(const Value& value, std::string_view what) {
    const auto* members = value.as<Value::Object>();
    if (!members) throw Error("{} must be a JSON object", what);
    return *members;
}

/// Sets the field called `name`; `member` is how the file's reader knows it, such as "musicCredit.url".
template <class Owner, std::size_t COUNT>
void assign(Owner& owner, const Field<Owner> (&fields)[COUNT], const std::string& name, const Value& value,
            const std::string& member) {
    for (const Field<Owner>& field : fields) {
        if (field.name != name) continue;
        const auto* text = value.as<std::string>();
        if (!text) throw Error("\"{}\" must be a text", member);
        // An empty text is accepted for an address and means that it is not set.
        if (field.isAddress && !text->empty()) {
            if (const auto fault = webAddressFault(*text)) {
                // Names the member and the fault but leaves out the text itself, as load promises.
                throw Error("\"{}\" must be an http or https address with a host, but {}", member, *fault);
            }
        }
        owner.*field.text = *text;
        return;
    }
    // Reached when no entry matched, so a misspelt name is reported instead of being ignored.
    throw Error("there is no setting \"{}\"", member);
}

// The pointer leads into `settings`; nullptr means that the name is no credit and has to be looked
// up among the plain settings.
Credit* creditNamed(LaunchSettings& settings, std::string_view name) {
    if (name == "makerCredit") return &settings.makerCredit;
    if (name == "musicCredit") return &settings.musicCredit;
    return name == "soundCredit" ? &settings.soundCredit : nullptr;
}

// Members are set as they are met, so those ahead of a faulty one have already been applied when
// the error is thrown. A credit is an object of its own: "url" inside "musicCredit" is reported as
// "musicCredit.url".
void apply(LaunchSettings& settings, const Value& file) {
    for (const auto& [name, value] : membersOf(file, "the content")) {
        if (Credit* credit = creditNamed(settings, name)) {
            for (const auto& [part, text] : membersOf(value, name)) {
                assign(*credit, CREDIT_FIELDS, part, text, name + "." + part);
            }
        } else {
            assign(settings, SETTINGS_FIELDS, name, value, name);
        }
    }
    // Done after the loop, so it does not matter whether the file gives the maker's address before
    // or after the credit.
    if (settings.makerCredit.url.empty()) settings.makerCredit.url = settings.makerUrl;
}

/// The file's text, or nothing when there is none. The settings say where the player's events and reports go, so a
/// file of another user (who could put one in a shared folder at the default name) is no settings of the player's,
/// and is not read. One that the player named is read all the same, but the player hears whose it is.
std::optional<std::string> readSettingsFile(const fs::path& file, bool named) {
    const files::OwnFile found = files::readOwn(file);
    if (!found.otherOwner) return found.bytes;
    const std::string owner = files::userName(*found.otherOwner);
    if (!named) {
        Notices::get_instance().warn(fmt::format(
            "{} belongs to {}, not to you, so the game starts without its settings, and sends nothing anywhere.",
            file.string(), owner));
        return std::nullopt;
    }
    Notices::get_instance().warn(fmt::format(
        "The settings file {} belongs to {}, not to you. It is used since you named it.", file.string(), owner));
    // Reads without regard to the owner, since readOwn above has reported the file as another
    // user's.
    return files::read(file);
}

}  // namespace

LaunchSettings& LaunchSettings::get_instance() {
    return singleton<LaunchSettings>();
}

// Without a home folder `dataFolder` starts out empty, which load accepts only if the command line
// names one.
LaunchSettings::LaunchSettings()
    : dataFolder(userFolders::gameFolder("XDG_DATA_HOME", ".local/share").value_or(fs::path())),
      makerCredit{"", "The Corvantis team", "Drawn and built from scratch", "maker", ""},
      musicCredit{"Themes of the Four Realms", "the Corvantis team", "Played on the FluidR3 soundfont", "music", ""},
      soundCredit{"our own forge", "the Corvantis team", "Synthesised for this game", "sounds", ""} {}

void LaunchSettings::load(const fs::path& dataFolderOption, const fs::path& settingsFileOption) {
    // Made absolute at once, so that a later change of the working directory does not move the
    // saved game.
    if (!dataFolderOption.empty()) dataFolder = fs::absolute(dataFolderOption);
    if (dataFolder.empty()) {
        throw Error("There is no home folder to keep the saved game in: set HOME, or name a folder with --data-dir");
    }

    const bool named = !settingsFileOption.empty();
    const std::optional<fs::path> folder = userFolders::gameFolder("XDG_CONFIG_HOME", ".config");
    if (!named && !folder) return;  // Without a home folder there is no default settings file.
    const fs::path file = named ? settingsFileOption : *folder / "settings.json";
    // Outside the try block, so an error in reading the file passes on without the prefix added
    // below.
    const std::optional<std::string> text = readSettingsFile(file, named);
    try {
        // Thrown inside the try block to get the file's name put in front. A default file that is
        // absent leaves the defaults as they are.
        if (!text && named) throw Error("there is no such file");
        if (text) apply(*this, Value::fromJson(*text));
    } catch (const Error& error) {
        throw Error("Settings file {}: {}", file.string(), error.what());
    }
}

bool LaunchSettings::hasOutsideAddress() const {
    return !outsideAddresses().empty();
}

// Covers the services that the game sends to by itself, not the pages that the player opens. With
// b, a, b and one left empty, the result is {a, b}.
std::vector<std::string> LaunchSettings::outsideAddresses() const {
    std::vector<std::string> addresses;
    for (const std::string* address : {&pageViewAddress, &appEventAddress, &eventCollectionAddress, &reportAddress}) {
        if (!address->empty()) addresses.push_back(*address);
    }
    // Sorting brings equal addresses together, which std::unique needs, and Consent relies on the
    // order for its own searches.
    std::ranges::sort(addresses);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}

}  // namespace platform
