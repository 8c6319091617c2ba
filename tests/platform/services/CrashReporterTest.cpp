/*
 * Checks what a crash report contains, who can read it, and what happens when it cannot be kept.
 * reportAProblem sends one problem through a CrashReporter and returns the replies of the server,
 * so an empty result means that nothing was posted. The tests then look into the reports folder
 * below LaunchSettings' dataFolder and open the kept archives with unzip and zipinfo. Consent and
 * an address are set only where sending matters.
 */
#include "platform/services/CrashReporter.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/AnotherUser.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"
#include "support/VirtualTime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

fs::path reportsFolder() {
    // Worked out anew at each call, because a test may move dataFolder.
    return LaunchSettings::get_instance().dataFolder / "reports";
}

std::vector<fs::path> keptReports() {
    std::vector<fs::path> kept;
    // Before the first report there may be no folder, and directory_iterator would throw on a
    // missing one.
    if (fs::exists(reportsFolder())) {
        for (const auto& entry : fs::directory_iterator(reportsFolder())) kept.push_back(entry.path());
    }
    return kept;
}

std::string commandOutput(const std::string& command) {
    std::string output;
    // pclose also waits for the command to end. The command goes through a shell, hence the quotes
    // that callers put around paths.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, count);
    return output;
}

fs::perms modeOf(const fs::path& path) {
    // symlink_status looks at the entry itself and not at what a link points to. The mask leaves
    // only the nine read, write and execute bits.
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

/// Reports a problem whose message names files of the player's, and waits for it to be kept or posted.
std::vector<std::string> reportAProblem(const std::string& message = "Crash Reported by User") {
    std::vector<std::string> replies;
    CrashReporter reporter([](const std::string& report) { return report + "savegame: {}\n"; });
    reporter.report("GENERATED_BY_USER", Error("{}", message),
                    [&](const std::string& reply) { replies.push_back(reply); });
    passSeconds(0.1);
    // The reply callback refers to the local list, so the requests have to be over before this
    // returns.
    EXPECT_TRUE(support::finishRequests());
    return replies;
}

TEST(CrashReporter, AReportNamesNoFolderOfThePlayers) {
    const std::string user = getpwuid(geteuid())->pw_name;
    // The README builds the game in the home folder, so the program's folder names the user too.
    const fs::path program = fs::canonical("/proc/self/exe");
    // A made-up home that still contains the real user name, so that a name left anywhere in the
    // report is found.
    const fs::path home = support::scratchFolder() / "home" / user;
    fs::create_directories(home);
    const char* realHome = std::getenv("HOME");
    // Copied, since setenv may invalidate what getenv returned. Later realHome only tells whether
    // HOME was set at all.
    const std::string restored = realHome ? realHome : "";
    setenv("HOME", home.c_str(), 1);
    LaunchSettings::get_instance().dataFolder = home / ".local/share/corvantis";
    // The data folder lies inside the home, so the order of replacement shows: slot.json must come
    // out below <data folder>, not below ~/.local/share. The notes become ~/notes, and the
    // program's own folder vanishes, leaving assets/ui.
    const std::string message = fmt::format("Cannot read {0}/.local/share/corvantis/slot.json, {0}/notes or {1}",
                                            home.string(), (program.parent_path() / "assets/ui").string());
    reportAProblem(message);
    // Put back before the assertions, since a failed ASSERT leaves the test at once.
    realHome ? setenv("HOME", restored.c_str(), 1) : unsetenv("HOME");

    const std::vector<fs::path> kept = keptReports();
    ASSERT_EQ(kept.size(), 1U);
    const std::string text = commandOutput(fmt::format("unzip -p '{}' _error", kept[0].string()));
    EXPECT_THAT(text, AllOf(HasSubstr("\nfilename:\t" + program.filename().string() + "\n"),
                            HasSubstr("Cannot read <data folder>/slot.json, ~/notes or assets/ui"),
                            HasSubstr("\n    at " + program.filename().string() + "(+0x"), Not(HasSubstr(home)),
                            Not(HasSubstr(user)), Not(HasSubstr(program.parent_path()))));
}

TEST(CrashReporter, KeepsReportsForThePlayerAloneWhateverTheUmask) {
    const struct {
        mode_t umask;
        bool folderThere;  ///< Made before, readable by all.
    } cases[] = {{0, false}, {0777, false}, {022, true}};
    // A umask of 0 would leave a plainly created folder open to all, and 0777 would shut out even
    // its owner. In the third row the folder exists beforehand with wider rights, which have to be
    // narrowed.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.umask);
        fs::remove_all(reportsFolder());
        if (row.folderThere) fs::create_directories(reportsFolder());
        const mode_t before = umask(row.umask);
        reportAProblem();
        reportAProblem();
        // The umask belongs to the whole process, so it is restored before an assertion can end
        // the test.
        umask(before);

        EXPECT_EQ(modeOf(reportsFolder()), fs::perms::owner_all);
        const std::vector<fs::path> kept = keptReports();
        ASSERT_EQ(kept.size(), 2U) << "the second is kept beside the first";
        for (const fs::path& report : kept) {
            EXPECT_EQ(modeOf(report), fs::perms::owner_read | fs::perms::owner_write) << report;
            // The mode stored inside the archive counts too, as unzip applies it to the file it
            // unpacks.
            EXPECT_THAT(commandOutput(fmt::format("zipinfo -s '{}' _error", report.string())),
                        HasSubstr("-rw------- "));
        }
    }
}

TEST(CrashReporter, AReportsFolderOfAnotherUserGetsNothingAndThePlayerIsTold) {
    if (!support::playsAnotherUserHere()) return;
    constexpr uid_t INTRUDER = 4242;
    const support::LoopbackServer server;
    LaunchSettings::get_instance().reportAddress = server.url("/report");
    Consent::get_instance().optIn();
    fs::create_directories(reportsFolder());
    // Open to all, so that writing there would succeed. Only the owner is a reason to refuse.
    fs::permissions(reportsFolder(), fs::perms::all);
    ASSERT_EQ(chown(reportsFolder().c_str(), INTRUDER, INTRUDER), 0);

    testing::internal::CaptureStderr();
    EXPECT_THAT(reportAProblem(), testing::IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("The report was neither kept nor sent: " + reportsFolder().string() +
                          " belongs to user 4242, not to you"));
    EXPECT_THAT(keptReports(), testing::IsEmpty());
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_EQ(modeOf(reportsFolder()), fs::perms::all) << "their folder stays as it was";

    fs::remove_all(reportsFolder());
    // The same consent, address and message now lead to a reply, which shows that the folder alone
    // held the report back.
    EXPECT_THAT(reportAProblem(), testing::ElementsAre("thanks")) << "a folder of the player's takes it again";
    EXPECT_EQ(keptReports().size(), 1U);
}

}  // namespace
}  // namespace platform
