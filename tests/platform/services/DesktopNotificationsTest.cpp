/*
 * Drives DesktopNotifications through virtual time, with a notification daemon on a private bus or
 * with the trace log as witness. Daemon answers Notify from the main context of the test's own
 * thread, so nothing reaches it until the test waits in `until`. It records each title and message
 * and can send a click back as a signal, which the service turns into an event with the payload.
 * The other tests cover a daemon that never answers, repetition after a long gap, and a wall clock
 * that jumps.
 */
#include "platform/services/DesktopNotifications.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "support/LoopbackServer.h"
#include "support/TraceLog.h"
#include "support/VirtualTime.h"

namespace platform {
namespace {

// Serves as both bus name and interface name, so it must match the name in the XML below.
constexpr const char* NAME = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";

/// A notification daemon on a session bus of its own. It answers only while the test waits in `until`.
class Daemon {
public:
    Daemon() {
        // Also points DBUS_SESSION_BUS_ADDRESS at the new bus, so a Daemon has to exist before the
        // service under test first looks for the session bus.
        g_test_dbus_up(_bus);
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        _connection =
            g_dbus_connection_new_for_address_sync(g_test_dbus_get_bus_address(_bus), flags, nullptr, nullptr, nullptr);
        g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(R"(
            <node><interface name="org.freedesktop.Notifications"><method name="Notify">
              <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/><arg type="as"/>
              <arg type="a{sv}"/><arg type="i"/><arg type="u" direction="out"/>
            </method></interface></node>)",
                                                                     nullptr);
        static const GDBusInterfaceVTable METHODS{.method_call = onNotify};
        _object =
            g_dbus_connection_register_object(_connection, PATH, node->interfaces[0], &METHODS, this, nullptr, nullptr);
        // The name is taken last: whoever finds it on the bus also finds the object behind it.
        g_variant_unref(g_dbus_connection_call_sync(_connection, "org.freedesktop.DBus", "/", "org.freedesktop.DBus",
                                                    "RequestName", g_variant_new("(su)", NAME, 0U), nullptr,
                                                    G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
    }
    ~Daemon() {
        // Whatever uses the bus goes before the bus itself: first the singletons, then the
        // daemon's object and connection. Turning the main context in between lets work that is
        // already queued finish while its targets still exist.
        destroySingletons();
        turn();
        g_dbus_connection_unregister_object(_connection, _object);
        g_dbus_connection_close_sync(_connection, nullptr, nullptr);
        g_object_unref(_connection);
        turn();
        g_test_dbus_down(_bus);
        g_object_unref(_bus);
    }

    static bool until(const std::function<bool()>& condition) {
        return support::pollUntil([&] {
            turn();
            return condition();
        });
    }

    /// Notifications are numbered from 1 as they arrive.
    void click(guint32 id) {
        // Without a destination the signal goes to every connection that listens for it, as a real
        // daemon's may.
        g_dbus_connection_emit_signal(_connection, nullptr, PATH, NAME, "ActionInvoked",
                                      g_variant_new("(us)", id, "default"), nullptr);
    }

    std::vector<std::string> shown;

private:
    static void turn() {
        // FALSE means not to block, so this handles what is ready now and returns.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }

    static void onNotify(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* arguments,
                         GDBusMethodInvocation* call, gpointer self) {
        const char *title = nullptr, *message = nullptr;
        // "&s" lends a pointer into the arguments, which is why the texts are copied into a string
        // below.
        g_variant_get_child(arguments, 3, "&s", &title);
        g_variant_get_child(arguments, 4, "&s", &message);
        auto& shown = static_cast<Daemon*>(self)->shown;
        shown.push_back(std::string(title) + ": " + message);
        // The number is the count after adding, so the first notification gets 1 and the second 2.
        g_dbus_method_invocation_return_value(call, g_variant_new("(u)", static_cast<guint32>(shown.size())));
    }

    GTestDBus* _bus = g_test_dbus_new(G_TEST_DBUS_NONE);
    GDBusConnection* _connection;
    guint _object;
};

TEST(DesktopNotifications, ReachTheDaemonWhenDueAndAClickBringsThePayloadBack) {
    Daemon daemon;
    auto& notifications = DesktopNotifications::get_instance();
    std::vector<Value> clicked;
    const auto listener = notifications.addEventListener<NotificationEvent>(
        NotificationEvent::CLICKED, [&](const NotificationEvent& event) { clicked.push_back(event.payload); });
    // The next call uses the same ID and replaces this one, so "Replaced" must never show. Of the
    // rest, two are due after 2 and 3 seconds, and "Later" is not yet due when 3 have passed.
    notifications.schedule(1, {"Replaced", "", wallTime() + 1000});
    notifications.schedule(1, {"Queue", "empty", wallTime() + 2000, 0, "first"});
    notifications.schedule(2, {"Army", "ready", wallTime() + 3000, 0, "second"});
    notifications.schedule(3, {"Later", "", wallTime() + 9000});

    passSeconds(3);
    ASSERT_TRUE(daemon.until([&] { return daemon.shown.size() == 2; }));
    EXPECT_EQ(daemon.shown, (std::vector<std::string>{"Queue: empty", "Army: ready"}));

    // The window may gain the focus, which cancels what is pending, before the click is reported.
    notifications.cancelAll();
    // Nothing shown has the number 77, so this click must be ignored. Signals of one sender arrive
    // in order, so once the second click is reported, a payload from the first would be in the
    // list too.
    daemon.click(77);
    daemon.click(2);
    ASSERT_TRUE(daemon.until([&] { return !clicked.empty(); }));
    EXPECT_EQ(clicked, std::vector<Value>{"second"});
}

TEST(DesktopNotifications, AFrozenDaemonHoldsUpNeitherFramesNorTheExit) {
    using namespace std::chrono_literals;
    // It never waits in `until`, so the call to Notify stays unanswered.
    const Daemon frozen;
    const auto start = std::chrono::steady_clock::now();
    DesktopNotifications::get_instance().showNow("Nobody", "answers");
    // Only looks whether something is ready and does not handle it, so the singletons are
    // destroyed with work still outstanding.
    ASSERT_TRUE(support::pollUntil([] { return g_main_context_pending(nullptr); }));
    destroySingletons();
    // GDBus waits 25 seconds for a reply by default, so an exit that sat out the call would exceed
    // this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(DesktopNotifications, RepeatOnceAfterASleepAndNeedNoBus) {
    const TraceLog log;
    DesktopNotifications::get_instance().schedule(1, {"Again", "", wallTime() + 1000, 10'000});
    // Due at 1 second and then every 10: shown at 1 and 11. The step of 55 seconds, from 11 to 66,
    // passes 21, 31, 41, 51 and 61 but shows it only once. The old rhythm goes on, so nothing
    // comes at 70 and the next at 71.
    for (const auto& [seconds, shown] :
         {std::pair{0.9, 0}, {0.1, 1}, {9.0, 1}, {1.0, 2}, {55.0, 3}, {4.0, 3}, {1.0, 4}}) {
        passSeconds(seconds);
        EXPECT_EQ(log.count("notification Again"), shown);
    }
}

TEST(DesktopNotifications, AreNeverDueFurtherFromNowThanTheirWait) {
    constexpr std::int64_t MINUTE = 60'000, HOUR = 60 * MINUTE, YEAR = 365 * 24 * HOUR;
    auto& notifications = DesktopNotifications::get_instance();
    const auto expectWithinAMinute = [&](std::int64_t error, const char* when) {
        for (const auto& [id, due] : notifications.get_pending()) {
            EXPECT_LE(due.dueAt, wallTime() + MINUTE) << error << when << ", notification " << id;
        }
    };
    // With the clock a year ahead, "During" is due a year and a minute away once the clock is
    // right again, unless its wait is cut to a minute. With the clock an hour behind, the same
    // happens to "Before" as soon as the clock is set back.
    for (const std::int64_t error : {YEAR, HOUR, -HOUR}) {
        const TraceLog log;
        notifications.schedule(1, {"Before", "", wallTime() + MINUTE, MINUTE});
        Clock::get_instance().shiftWallTime(error);
        notifications.schedule(2, {"During", "", wallTime() + MINUTE});
        passSeconds(0);
        expectWithinAMinute(error, " with the clock wrong");
        Clock::get_instance().shiftWallTime(-error);
        passSeconds(0);
        expectWithinAMinute(error, " with the clock right again");
        passSeconds(60);
        // A jump makes "Before" due early, and it repeats within the minute that passes, hence 2.
        // "During" has no interval and shows once, whichever way the clock was wrong.
        EXPECT_EQ(log.count("notification Before"), 2) << error;
        EXPECT_EQ(log.count("notification During"), 1) << error;
        // "Before" repeats without end and would otherwise show up in the counts of the next
        // round.
        notifications.cancelAll();
    }
}

}  // namespace
}  // namespace platform
