/*
 * Checks where LaunchSettings looks for its folders and its file, what it accepts in the file, and
 * what it tells the player. The tests write settings.json into the scratch folder, load it and
 * compare the fields or the error thrown. ScopedVariable changes the environment for a single row
 * or test and restores it afterwards. The folder tests construct their own LaunchSettings, because
 * the data folder is already settled on construction, before any load.
 */
#include "platform/services/LaunchSettings.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/storage/Files.h"
#include "support/AnotherUser.h"
#include "support/PrivateDesktop.h"

namespace platform {
namespace {

using support::scratchFolder;
using testing::HasSubstr;

void loadSettings(std::string_view text) {
    files::write(scratchFolder() / "config/corvantis/settings.json", text);
    // Both arguments are empty, so the file is looked for at its default place, which is where it
    // was just written.
    LaunchSettings::get_instance().load({}, {});
}

TEST(LaunchSettings, OnlyANamedFileMustExist) {
    LaunchSettings& settings = LaunchSettings::get_instance();
    // No file has been written yet. At the default place that is no error and leaves the defaults,
    // whereas a file named in the second argument has to exist.
    settings.load({}, {});
    EXPECT_EQ(settings.dataFolder, scratchFolder() / "data/corvantis");
    EXPECT_FALSE(settings.hasOutsideAddress());
    EXPECT_THAT([&] { settings.load({}, "absent.json"); }, testing::ThrowsMessage<Error>(HasSubstr("absent.json")));

    loadSettings(R"({"makerUrl": "https://maker.example", "musicCredit": {"author": "Ada"}})");
    // The flat setting makerUrl also fills the url of the maker's credit.
    EXPECT_EQ(settings.makerCredit.url, "https://maker.example");
    EXPECT_EQ(settings.musicCredit.author, "Ada");
}

/// Sets an environment variable, or unsets it for nothing, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied before the variable changes, since setenv may overwrite the text that getenv
        // points to.
        if (const char* before = std::getenv(name)) _before = before;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(_before); }

private:
    void set(const std::optional<std::string>& value) {
        // Nothing and an empty text differ: the first removes the variable, the second sets it to
        // "". The rows below need both.
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* _name;
    std::optional<std::string> _before;
};

TEST(LaunchSettings, TakesOnlyAbsoluteFoldersAndTheHomeOfTheUserWithoutHome) {
    // The password database gives the home that is expected whenever HOME is missing, empty or
    // relative.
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
        // Both variables are restored at the end of each row, so no row sees the environment of
        // another.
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
    // With a file in place of the folder, opening the path below it fails because a parent is no
    // folder, not because the name is missing. Both have to mean that there are no settings.
    files::write(scratchFolder() / "config", "");
    LaunchSettings& settings = LaunchSettings::get_instance();
    settings.load({}, {});
    EXPECT_EQ(settings.makerUrl, "");
}

TEST(LaunchSettings, AFaultNamesTheFileButQuotesNoValue) {
    // SECRET stands where a player's value would, and no message may repeat it, while the names of
    // settings may appear. The first text breaks off inside a string. In the last, \n is an escape
    // of JSON's within a raw literal, so the address contains a line break only once it is parsed.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"eventWriteKey": "SECRET)", "malformed JSON at byte"},
        {R"(["SECRET"])", "must be a JSON object"},
        {R"({"eventWriteKey": ["SECRET"]})", R"("eventWriteKey" must be a text)"},
        {R"({"writeKey": "SECRET"})", R"(no setting "writeKey")"},
        {R"({"storeUrl": "file:///SECRET"})", R"("storeUrl" must be an http or https address)"},
        {R"({"soundCredit": {"url": "--SECRET"}})", R"("soundCredit.url" must be an http or https address)"},
        {R"({"reportAddress": "https://"})", R"("reportAddress" must be an http or https address with a host)"},
        {R"({"pageViewAddress": "https://SECRET.example/a b"})", R"("pageViewAddress" must be)"},
        {R"({"appEventAddress": "https://SECRET.example/\n"})", R"("appEventAddress" must be)"},
    };
    for (const auto& [text, fault] : cases) {
        // The matcher calls the lambda itself, so that it can catch the Error and look at its
        // text.
        EXPECT_THAT([&] { loadSettings(text); },
                    testing::ThrowsMessage<Error>(
                        AllOf(HasSubstr("settings.json"), HasSubstr(fault), Not(HasSubstr("SECRET")))));
    }
}

TEST(LaunchSettings, ASettingsFileOfAnotherUserIsReadOnlyWhenThePlayerNamesIt) {
    if (!support::playsAnotherUserHere()) return;
    const std::filesystem::path file = scratchFolder() / "config/corvantis/settings.json";
    files::write(file, R"({"reportAddress": "https://theirs.example"})");
    constexpr uid_t INTRUDER = 4242;
    // Comes after the write, so that the file has its content and differs from a usable one only
    // in its owner.
    ASSERT_EQ(chown(file.c_str(), INTRUDER, INTRUDER), 0);
    const struct {
        const char* why;
        std::filesystem::path option;
        std::string reportAddress;
        // Part of the notice on stderr. Both rows give one, since the player should know of a
        // foreign file whether it is used or not.
        const char* told;
    } cases[] = {
        {"at the default name",
         {},
         "",
         "settings.json belongs to user 4242, not to you, so the game starts without its settings"},
        {"named on the command line", file, "https://theirs.example",
         "settings.json belongs to user 4242, not to you. It is used since you named it."},
    };
    for (const auto& row : cases) {
        // A fresh instance for each row, so that an address loaded by one cannot pass for the
        // result of the next.
        destroySingletons();
        testing::internal::CaptureStderr();
        LaunchSettings::get_instance().load({}, row.option);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(row.told)) << row.why;
        EXPECT_EQ(LaunchSettings::get_instance().reportAddress, row.reportAddress) << row.why;
    }
}

}  // namespace
}  // namespace platform
