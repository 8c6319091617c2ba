/*
 * Checks when the player is asked for consent, what an answer covers and how long it lasts. Most
 * tests write a settings file, answer through Consent, then call startWith, which drops the
 * singletons so that only the files carry the answer over. The answer lies in consent.txt in the
 * data folder together with the addresses it was given for, and is compared with those that the
 * settings name now. The tests also delete that file, replace its text or give it to another user,
 * to see that such a file permits nothing.
 */
#include "platform/services/Consent.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/core/Singleton.h"
#include "platform/services/LaunchSettings.h"
#include "platform/services/UsageLog.h"
#include "platform/storage/Files.h"
#include "support/AnotherUser.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::scratchFolder;
using testing::HasSubstr;

/// Starts anew, as the next start of the game does, with these settings.
void startWith(std::string_view settings) {
    // Must come before the load: a LaunchSettings or Consent left from before would still hold its
    // old state, and the test would not show what was read from disk.
    destroySingletons();
    files::write(scratchFolder() / "config/corvantis/settings.json", settings);
    LaunchSettings::get_instance().load({}, {});
}

bool consentIsRequired() {
    std::vector<bool> answers;
    Consent::get_instance().askOptInRequired([&] { answers.push_back(true); }, [&] { answers.push_back(false); });
    EXPECT_EQ(answers.size(), 1U);
    // Exactly one of the two callbacks must have run, and before askOptInRequired returned. If
    // neither did, at() throws instead of reading past the end.
    return answers.at(0);
}

fs::path consentFile() {
    return LaunchSettings::get_instance().dataFolder / "consent.txt";
}

TEST(Consent, IsAskedOnlyWhenSomethingWouldBeSentAndOnlyOnce) {
    // A store address alone receives no data, so there is nothing to ask about.
    startWith(R"({"storeUrl": "https://store.example"})");
    EXPECT_FALSE(consentIsRequired());
    startWith(R"({"reportAddress": "https://reports.example"})");
    EXPECT_TRUE(consentIsRequired());

    Consent::get_instance().optIn();
    startWith(R"({"reportAddress": "https://reports.example"})");
    EXPECT_FALSE(consentIsRequired());
    EXPECT_TRUE(Consent::get_instance().allowsSendingTo("https://reports.example"));
}

TEST(Consent, DeletingTheFileStopsSendingAtOnce) {
    const support::LoopbackServer server;
    // Set before optIn, since a consent covers the addresses that the settings name when it is
    // given.
    LaunchSettings::get_instance().pageViewAddress = server.url();
    const UsageLog log("id", "site");
    Consent::get_instance().optIn();
    log.pageView("before");
    ASSERT_TRUE(support::finishRequests());
    ASSERT_EQ(server.requests().size(), 1U);

    // No restart follows, so the running Consent has to notice by itself that its file is gone.
    fs::remove(consentFile());
    log.pageView("after");
    // Waits again, so that a request sent in spite of the missing file would have arrived before
    // the count is compared.
    ASSERT_TRUE(support::finishRequests());
    EXPECT_EQ(server.requests().size(), 1U) << "nothing leaves once the consent is taken back";
    EXPECT_FALSE(Consent::get_instance().isGiven());
    EXPECT_TRUE(consentIsRequired());
}

TEST(Consent, HoldsOnlyForTheAddressesThatItWasGivenFor) {
    startWith(R"({"reportAddress": "https://reports.example", "pageViewAddress": "https://views.example"})");
    Consent::get_instance().optIn();
    const struct {
        const char* why;
        const char* settings;
        // Whether the question comes up again. isGiven must then be its opposite, as a consent
        // that misses one address does not count as given.
        bool asked;
        const char* address;  ///< One that the settings name.
        bool sent;
    } cases[] = {
        {"the same addresses",
         R"({"pageViewAddress": "https://views.example", "reportAddress": "https://reports.example"})", false,
         "https://views.example", true},
        {"one of them less", R"({"reportAddress": "https://reports.example"})", false, "https://reports.example", true},
        {"another address", R"({"reportAddress": "https://elsewhere.example"})", true, "https://elsewhere.example",
         false},
        {"one more", R"({"reportAddress": "https://reports.example", "appEventAddress": "https://events.example"})",
         true, "https://events.example", false},
    };
    // No row answers the question, so each is held against the one consent for reports.example and
    // views.example. With events.example added, the player is asked again although reports.example
    // was agreed to.
    for (const auto& row : cases) {
        startWith(row.settings);
        EXPECT_EQ(consentIsRequired(), row.asked) << row.why;
        EXPECT_EQ(Consent::get_instance().allowsSendingTo(row.address), row.sent) << row.why;
        EXPECT_EQ(Consent::get_instance().isGiven(), !row.asked) << row.why;
    }

    // An earlier version kept only that the player agreed, to whatever the settings named.
    files::write(consentFile(), "You agreed that the game may send data. Delete this file to take that back.\n");
    // That old text names no address, so it cannot cover reports.example and counts as no answer.
    startWith(R"({"reportAddress": "https://reports.example"})");
    EXPECT_TRUE(consentIsRequired());
    EXPECT_FALSE(Consent::get_instance().allowsSendingTo("https://reports.example"));
}

TEST(Consent, ARefusalIsKeptAsAConsentIsAndSendsNothing) {
    const char* const settings = R"({"reportAddress": "https://reports.example"})";
    startWith(settings);
    Consent::get_instance().optOut();
    EXPECT_FALSE(Consent::get_instance().allowsSendingTo("https://reports.example"));

    startWith(settings);
    EXPECT_FALSE(consentIsRequired()) << "the question was answered";
    EXPECT_FALSE(Consent::get_instance().isGiven());
    EXPECT_FALSE(Consent::get_instance().allowsSendingTo("https://reports.example"));
    // The refusal names its address just as a consent does. That is how the added views.example
    // below is told apart from what was already refused.
    EXPECT_THAT(*files::read(consentFile()), HasSubstr("answer: no\naddress: https://reports.example\n"));

    startWith(R"({"reportAddress": "https://reports.example", "pageViewAddress": "https://views.example"})");
    EXPECT_TRUE(consentIsRequired()) << "a new address asks again";
}

TEST(Consent, AConsentFileOfAnotherUserIsNoAnswerOfThePlayers) {
    // Where the helper says no, the test ends here and passes without having checked anything.
    if (!support::playsAnotherUserHere()) return;
    const char* const settings = R"({"reportAddress": "https://reports.example"})";
    startWith(settings);
    Consent::get_instance().optIn();
    // The text is a valid consent for this very address, so only the owner of the file can make
    // the next start reject it.
    const std::string theirs = *files::read(consentFile());
    // Any ID other than the player's own would do. No account needs to exist for it.
    constexpr uid_t INTRUDER = 4242;
    ASSERT_EQ(chown(consentFile().c_str(), INTRUDER, INTRUDER), 0);

    startWith(settings);
    EXPECT_TRUE(consentIsRequired());
    EXPECT_FALSE(Consent::get_instance().allowsSendingTo("https://reports.example"));
    // The answer holds for this run, though it cannot be kept in their file, which stays as it was.
    Consent::get_instance().optIn();
    EXPECT_TRUE(Consent::get_instance().allowsSendingTo("https://reports.example"));
    EXPECT_EQ(files::read(consentFile()), theirs);
}

}  // namespace
}  // namespace platform
