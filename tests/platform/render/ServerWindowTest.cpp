#include <X11/Xlib.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/render/ServerWindow.h"

namespace platform {
namespace {

/// An X server of the test's own, with nothing else on it, and a connection to it. The helper that the program tests
/// start their servers with runs it, and ends it once the pipe to its input closes, also should the test die.
class OwnXServer {
public:
    OwnXServer() {
        int input[2], output[2];
        // With O_CLOEXEC the helper keeps only the two ends that dup2 copies to its stdin and
        // stdout. Otherwise it would inherit the writing end of its own input and never see that
        // pipe close.
        if (pipe2(input, O_CLOEXEC) != 0) return;
        if (pipe2(output, O_CLOEXEC) != 0) {
            close(input[0]);
            close(input[1]);
            return;
        }
        _helper = fork();
        if (_helper == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execlp("python3", "python3", CORVANTIS_SOURCE_DIR "/tests/support/private_x_server.py", nullptr);
            // Reached only when python3 cannot be run. _exit skips the exit handlers and buffered
            // output that the child copied from the test, and readLine in the parent then meets
            // the end of the pipe.
            _exit(127);
        }
        // The parent must drop its writing end of the output, or readLine would wait forever for a
        // helper that died without a word.
        close(input[0]);
        close(output[1]);
        _keepsServer = input[1];
        const std::string name = readLine(output[0]);
        close(output[0]);
        if (!name.empty()) _display = XOpenDisplay(name.c_str());
    }
    OwnXServer(const OwnXServer&) = delete;
    ~OwnXServer() {
        // The connection closes while the server still runs. The pipe must close before waitpid,
        // since the helper ends only on that.
        if (_display) XCloseDisplay(_display);
        if (_keepsServer >= 0) close(_keepsServer);
        if (_helper > 0) waitpid(_helper, nullptr, 0);
    }

    Display* get_display() const { return _display; }

private:
    /// Empty when the helper ends without telling a display.
    static std::string readLine(int from) {
        std::string line;
        for (char next = 0;;) {
            const ssize_t length = read(from, &next, 1);
            if (length < 0 && errno == EINTR) continue;
            // A line cut off by the end of the pipe counts as none, so half a name is never
            // opened.
            if (length <= 0) return {};
            if (next == '\n') return line;
            line += next;
        }
    }

    pid_t _helper = -1;
    int _keepsServer = -1;
    Display* _display = nullptr;
};

// No pixmap has this ID, so freeing it fails with BadPixmap. Xlib only queues the request, and the
// error arrives with a later round trip.
constexpr Pixmap NO_PIXMAP = 0x7ff;

// Global because an Xlib error handler gets no pointer to data of the caller's.
int uncaughtErrors = 0;

int countUncaught(Display*, XErrorEvent*) {
    ++uncaughtErrors;
    return 0;
}

/// While it lives, the errors that nothing else catches are counted instead of ending the test.
class CountedErrors {
public:
    CountedErrors() : _previous(XSetErrorHandler(countUncaught)) { uncaughtErrors = 0; }
    CountedErrors(const CountedErrors&) = delete;
    ~CountedErrors() { XSetErrorHandler(_previous); }

private:
    XErrorHandler _previous;
};

TEST(ServerWindow, TellsTheSizeThatTheServerGivesAndCatchesTheErrorsOfACopyAlone) {
    const OwnXServer server;
    Display* display = server.get_display();
    ASSERT_TRUE(display) << "Xvfb did not start";
    const ::Window handle = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 331, 552, 0, 0, 0);
    ServerWindow window(display, handle);
    EXPECT_EQ(window.querySize().value_or(SDL_Point{}).x, 331);
    XResizeWindow(display, handle, 200, 100);
    const auto size = window.querySize().value_or(SDL_Point{});
    EXPECT_EQ(size.x, 200);
    EXPECT_EQ(size.y, 100);

    const CountedErrors counted;
    const auto error = window.copy([&] { XFreePixmap(display, NO_PIXMAP); });
    EXPECT_THAT(error.value_or(""), testing::HasSubstr("BadPixmap"));
    EXPECT_FALSE(window.copy([] {})) << "an error is told by the call that made it alone";
    EXPECT_EQ(uncaughtErrors, 0);

    // Left unsynchronised on purpose of the check: its error is still on the way when the next
    // copy starts, and must not be taken for that copy's own.
    XFreePixmap(display, NO_PIXMAP);
    EXPECT_FALSE(window.copy([] {})) << "an error of a request made before the copy";
    EXPECT_EQ(uncaughtErrors, 1) << "it goes to the handler from before";

    EXPECT_THROW((void)window.copy([&] {
        XFreePixmap(display, NO_PIXMAP);
        throw std::runtime_error("no copy");
    }),
                 std::runtime_error);
    EXPECT_EQ(uncaughtErrors, 1) << "the copy's own error is caught on its way out too";
    XFreePixmap(display, NO_PIXMAP);
    // Waits until the server has handled the request, so that its error is counted before the next
    // line reads the count.
    XSync(display, False);
    EXPECT_EQ(uncaughtErrors, 2) << "the handler from before is back after an exception";
}

TEST(ServerWindow, TakesNoCopiesAfterARefusalUntilItsSizeChanges) {
    const OwnXServer server;
    Display* display = server.get_display();
    ASSERT_TRUE(display) << "Xvfb did not start";
    const ::Window handle = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 331, 552, 0, 0, 0);
    ServerWindow window(display, handle);
    EXPECT_TRUE(window.get_takesCopies());
    EXPECT_FALSE(window.copy([] {}));
    EXPECT_TRUE(window.get_takesCopies()) << "after a copy that went through";

    ASSERT_TRUE(window.copy([&] { XFreePixmap(display, NO_PIXMAP); }));
    ASSERT_TRUE(window.querySize());
    EXPECT_FALSE(window.get_takesCopies()) << "at the size at which the copy was refused";
    // One pixel of height is enough: 331 x 552 was refused, 331 x 553 is tried again.
    XResizeWindow(display, handle, 331, 553);
    ASSERT_TRUE(window.querySize());
    EXPECT_TRUE(window.get_takesCopies()) << "at another size";
}

}  // namespace
}  // namespace platform
