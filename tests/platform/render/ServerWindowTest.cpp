#include <X11/Xlib.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include <string>

#include "platform/render/ServerWindow.h"

namespace platform {
namespace {

/// An X server of the test's own, with nothing else on it, and a connection to it.
class OwnXServer {
public:
    OwnXServer() {
        // Servers that start at the same moment may race for a display number, and the loser gives up.
        for (int attempt = 0; attempt < 5 && !_display; ++attempt) start();
    }
    OwnXServer(const OwnXServer&) = delete;
    ~OwnXServer() {
        if (_display) XCloseDisplay(_display);
        stop();
    }

    Display* get_display() const { return _display; }

private:
    void start() {
        stop();
        int told[2];
        if (pipe(told) != 0) return;
        _server = fork();
        if (_server == 0) {
            close(told[0]);
            const std::string given = std::to_string(told[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", given.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        close(told[1]);
        char number[16] = "";
        ssize_t length = -1;
        do {
            length = read(told[0], number, sizeof number - 1);
        } while (length < 0 && errno == EINTR);
        close(told[0]);
        if (length > 0) _display = XOpenDisplay((":" + std::string(number, length - 1)).c_str());
    }

    void stop() {
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
        _server = -1;
    }

    pid_t _server = -1;
    Display* _display = nullptr;
};

int uncaughtErrors = 0;

int countUncaught(Display*, XErrorEvent*) {
    ++uncaughtErrors;
    return 0;
}

TEST(ServerWindow, TellsTheSizeThatTheServerGivesAndCatchesTheErrorsOfWhatItIsAsked) {
    const OwnXServer server;
    Display* display = server.get_display();
    ASSERT_TRUE(display) << "Xvfb did not start";
    const ::Window handle = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 331, 552, 0, 0, 0);
    const ServerWindow window(display, handle);
    EXPECT_EQ(window.querySize().value_or(SDL_Point{}).x, 331);
    XResizeWindow(display, handle, 200, 100);
    const auto size = window.querySize().value_or(SDL_Point{});
    EXPECT_EQ(size.x, 200);
    EXPECT_EQ(size.y, 100);

    const XErrorHandler previous = XSetErrorHandler(countUncaught);
    constexpr Pixmap NO_PIXMAP = 0x7ff;
    const auto error = window.catchErrors([&] { XFreePixmap(display, NO_PIXMAP); });
    EXPECT_THAT(error.value_or(""), testing::HasSubstr("BadPixmap"));
    EXPECT_FALSE(window.catchErrors([] {})) << "an error is told by the call that made it alone";
    EXPECT_EQ(uncaughtErrors, 0);

    XFreePixmap(display, NO_PIXMAP);
    XSync(display, False);
    EXPECT_EQ(uncaughtErrors, 1) << "the handler from before is back";
    XSetErrorHandler(previous);
}

}  // namespace
}  // namespace platform
