#include "platform/services/LaunchSettings.h"

#include <gmock/gmock.h>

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
