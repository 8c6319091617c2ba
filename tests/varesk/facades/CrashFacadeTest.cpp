/*
 * Checks the making, keeping and posting of crash reports. A report becomes a zip in the data
 * folder's reports directory, and it is posted only if an address is set and the player has
 * consented. The fixture initializes the facade and collects the replies, while a loopback server
 * records what was posted. The tests compare these three: the kept archives, the requests and the
 * replies.
 */
#include "varesk/facades/CrashFacade.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"
#include "support/VirtualTime.h"
#include "varesk/gamestate/CoinRecord.h"

namespace varesk {
namespace {

using platform::LaunchSettings;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Uses the system's unzip, so the archive is checked by a program other than the one that wrote
// it. The option -o overwrites without asking, as a question would halt the test. If the entry is
// missing, the text is empty and the caller's matchers fail.
std::string unzipReport(const std::string& archive) {
    const std::filesystem::path folder = support::scratchFolder();
    platform::files::write(folder / "report.zip", archive);
    EXPECT_EQ(std::system(fmt::format("cd '{}' && unzip -qo report.zip _error", folder.string()).c_str()), 0);
    return platform::files::read(folder / "_error").value_or("");
}

// The order of a directory iteration is unspecified, so callers may rely on the number of
// archives, or on the first one only when there is just one. The iterator throws if the folder
// does not exist.
std::vector<std::string> keptReports() {
    std::vector<std::string> archives;
    for (const auto& file :
         std::filesystem::directory_iterator(LaunchSettings::get_instance().dataFolder / "reports")) {
        archives.push_back(*platform::files::read(file.path()));
    }
    return archives;
}

class CrashFacadeTest : public testing::Test {
protected:
    CrashFacadeTest() { CrashFacade::get_instance().init(); }

    // Sets the address and the consent together. A test that needs an address without consent has
    // to set the address itself.
    static void reportTo(const support::LoopbackServer& server) {
        LaunchSettings::get_instance().reportAddress = server.url("/report");
        platform::Consent::get_instance().optIn();
    }

    // A failed assertion in here only leaves this helper, so the calling test goes on and checks
    // its own expectations.
    void askForReport() {
        CrashFacade::get_instance().postError("Crash Reported by User",
                                              [this](const std::string& reply) { _replies.push_back(reply); });
        passSeconds(0.1);
        ASSERT_TRUE(support::finishRequests());
    }

    std::vector<std::string> _replies;
};

TEST_F(CrashFacadeTest, PostsAZipWithTheStoredRecordAndLeavesTheRunningGameAlone) {
    const support::LoopbackServer server;
    reportTo(server);
    LaunchSettings::get_instance().eventWriteKey = "SECRET";
    CoinRecord& record = CoinRecord::start();
    // Changed in memory but never saved, so the stored record still has 10 coins. The report must
    // show that 10, and making it must not load the stored value over the 99.
    record.coins = 99;
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, the 01:02:03 expected in the report.
    passSeconds(3723);
    askForReport();
    EXPECT_EQ(_replies, std::vector<std::string>{"thanks"});
    EXPECT_EQ(record.coins, 99);

    const auto request = server.requests().at(0);
    // Skips the 9 characters of "boundary=" and takes the 32 of the boundary itself, which differs
    // between requests and is therefore read from the header.
    const std::string boundary = request.head.substr(request.head.find("boundary=") + 9, 32);
    EXPECT_THAT(boundary, testing::MatchesRegex("[a-y]{32}"));
    EXPECT_THAT(request.head, AllOf(StartsWith("POST /report?sdl=1 "), HasSubstr("Cache-Control: no-cache\r\n"),
                                    HasSubstr("Content-Type: multipart/form-data; boundary=" + boundary + "\r\n")));
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    const std::string archive = keptReports().at(0);
    // Compares the whole body, which also proves that the kept archive has the same bytes as the
    // posted one.
    EXPECT_EQ(request.body, part + "\"Filename\"\r\n\r\nreport\r\n" + part +
                                "\"Filedata\"; filename=\"report\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                                archive + "\r\n\r\n" + part + "\"Upload\"\r\n\r\nSubmit Query\r\n--" + boundary + "--");

    const std::string text = unzipReport(archive);
    EXPECT_THAT(archive, HasSubstr(text)) << "the entry is stored without compression";
    EXPECT_THAT(text, AllOf(StartsWith("SystemData\n{\n   OS: "),
                            HasSubstr("\nduration:\t01:02:03\nerror:\t\tGENERATED_BY_USER: Crash Reported by User at "),
                            EndsWith("-\nsavegame: {\"coins\":10}\n"), Not(HasSubstr("SECRET"))));
}

TEST_F(CrashFacadeTest, AFrameThatKeepsFailingSendsOneReportAndThePlayerMaySendMore) {
    const support::LoopbackServer server;
    reportTo(server);
    int frames = 0;
    platform::Stage& stage = platform::Stage::get_instance();
    const auto listener = stage.addEventListener(platform::Event::ENTER_FRAME,
                                                 [&] { throw platform::Error("broken frame {}", ++frames); });
    for (int frame = 0; frame < 3; ++frame) stage.advanceFrame();
    ASSERT_TRUE(support::finishRequests());
    // All three frames ran, so the error neither stops the stage nor removes the listener. Only
    // the first error is posted.
    EXPECT_EQ(frames, 3);
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_THAT(server.requests()[0].body, HasSubstr("broken frame 1"));

    askForReport();
    askForReport();
    // The one automatic report and the two that the player asked for: the limit on repeated errors
    // does not hold back the latter.
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(keptReports().size(), 3U);
}

TEST_F(CrashFacadeTest, KeepingCompletesAReportOnlyWhenNoneIsToBePosted) {
    const support::LoopbackServer failing(500);
    // No address is set yet, so keeping the archive completes this report and brings the first
    // reply. The second comes in the same way from the next request, which has an address but no
    // consent.
    askForReport();
    LaunchSettings::get_instance().reportAddress = failing.url();
    askForReport();
    EXPECT_TRUE(failing.requests().empty()) << "the player has not consented";
    EXPECT_EQ(_replies.size(), 2U);

    reportTo(failing);
    askForReport();
    // Now the report is posted and the server fails, so no third reply comes. The archive is kept
    // all the same.
    EXPECT_EQ(_replies.size(), 2U);
    EXPECT_EQ(keptReports().size(), 3U);
}

}  // namespace
}  // namespace varesk
