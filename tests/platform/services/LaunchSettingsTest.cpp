#include "platform/services/LaunchSettings.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/services/Consent.h"
#include "platform/storage/Files.h"
#include "support/PrivateDesktop.h"

namespace platform {
namespace {

using support::scratchFolder;
using testing::HasSubstr;

void loadSettings(std::string_view text) {
    files::write(scratchFolder() / "config/corvantis/settings.json", text);
    LaunchSettings::get_instance().load({}, {});
}

bool consentIsRequired() {
    std::vector<bool> answers;
    Consent::get_instance().askOptInRequired([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
}

TEST(LaunchSettings, OnlyANamedFileMustExist) {
    LaunchSettings& settings = LaunchSettings::get_instance();
    settings.load({}, {});
    EXPECT_EQ(settings.dataFolder, scratchFolder() / "data/corvantis");
    EXPECT_FALSE(settings.hasOutsideAddress());
    EXPECT_THAT([&] { settings.load({}, "absent.json"); }, testing::ThrowsMessage<Error>(HasSubstr("absent.json")));

    loadSettings(R"({"makerUrl": "https://maker.example", "musicCredit": {"author": "Ada"}})");
    EXPECT_EQ(settings.makerCredit.url, "https://maker.example");
    EXPECT_EQ(settings.musicCredit.author, "Ada");
}

/// Sets an environment variable, or unsets it for nothing, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(_before); }

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    const char* _name;
    std::optional<std::string> _before;
};

TEST(LaunchSettings, TakesOnlyAbsoluteFoldersAndTheHomeOfTheUserWithoutHome) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    const std::filesystem::path scratch = scratchFolder(), usersHome = user->pw_dir;
    const struct {
        const char* why;
        std::optional<std::string> home, dataHome;
        std::filesystem::path expected;
    } cases[] = {
        {"an absolute XDG_DATA_HOME", "/elsewhere", scratch / "data", scratch / "data/corvantis"},
        {"a relative XDG_DATA_HOME", scratch, "data", scratch / ".local/share/corvantis"},
        {"no HOME", std::nullopt, std::nullopt, usersHome / ".local/share/corvantis"},
        {"an empty HOME", "", "", usersHome / ".local/share/corvantis"},
        {"a relative HOME", "player", std::nullopt, usersHome / ".local/share/corvantis"},
    };
    for (const auto& row : cases) {
        const ScopedVariable home("HOME", row.home), dataHome("XDG_DATA_HOME", row.dataHome);
        EXPECT_EQ(LaunchSettings().dataFolder, row.expected) << row.why;
    }

    // The settings file follows the same rule.
    const ScopedVariable home("HOME", scratch.string()), configHome("XDG_CONFIG_HOME", "config");
    files::write(scratch / ".config/corvantis/settings.json", R"({"makerUrl": "https://maker.example"})");
    LaunchSettings settings;
    settings.load({}, {});
    EXPECT_EQ(settings.makerUrl, "https://maker.example");
}

TEST(LaunchSettings, AConfigFolderThatIsAFileMeansNoSettings) {
    files::write(scratchFolder() / "config", "");
    LaunchSettings& settings = LaunchSettings::get_instance();
    settings.load({}, {});
    EXPECT_EQ(settings.makerUrl, "");
}

TEST(LaunchSettings, AFaultNamesTheFileButQuotesNoValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"eventWriteKey": "SECRET)", "malformed JSON at byte"},
        {R"(["SECRET"])", "must be a JSON object"},
        {R"({"eventWriteKey": ["SECRET"]})", R"("eventWriteKey" must be a text)"},
        {R"({"writeKey": "SECRET"})", R"(no setting "writeKey")"},
        {R"({"storeUrl": "file:///SECRET"})", "http or https"},
        {R"({"soundCredit": {"url": "--SECRET"}})", "http or https"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { loadSettings(text); },
                    testing::ThrowsMessage<Error>(
                        AllOf(HasSubstr("settings.json"), HasSubstr(fault), Not(HasSubstr("SECRET")))));
    }
}

TEST(Consent, IsAskedOnlyWhenSomethingWouldBeSentAndOnlyOnce) {
    loadSettings(R"({"storeUrl": "https://store.example"})");
    EXPECT_FALSE(consentIsRequired());
    loadSettings(R"({"reportAddress": "https://reports.example"})");
    EXPECT_TRUE(consentIsRequired());

    Consent::get_instance().optIn();
    destroySingletons();
    LaunchSettings::get_instance().load({}, {});
    EXPECT_FALSE(consentIsRequired());
}

}  // namespace
}  // namespace platform
