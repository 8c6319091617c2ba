/*
 * Sends desktop notifications over D-Bus without blocking the game's frame. show() files a
 * notification in the Link's list and either sends it, starts the connection or leaves it for the
 * connection under way. Answers and signals are handled only when the private GLib context is
 * turned, so all callbacks run on the thread that calls poll() or destroys the bus. A click
 * travels from onSignal into a list of handlers, which poll() runs once GLib has returned.
 */
#include "platform/services/NotificationBus.h"

#include <gio/gio.h>

#include <chrono>
#include <list>
#include <thread>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/services/LaunchSettings.h"

namespace platform {
namespace {

constexpr const char* DAEMON = "org.freedesktop.Notifications";
constexpr const char* DAEMON_PATH = "/org/freedesktop/Notifications";
constexpr const char* CLICK_ACTION = "default";
// Serves twice in send(): as the expiry passed to the daemon and as the timeout of the GIO call.
// In both places -1 asks for the default.
constexpr int DEFAULT_TIMEOUT = -1;
constexpr std::chrono::milliseconds CLOSING_PATIENCE{200};

/// GIO's own lookup may launch a bus, and blocks while it does.
std::string sessionBusAddress() {
    if (const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
    const char* runtimeFolder = g_getenv("XDG_RUNTIME_DIR");
    // A runtime folder of /run/user/1000 gives unix:path=/run/user/1000/bus. With neither variable
    // set, the address names no usable transport, so connecting fails and onConnected drops what
    // was waiting.
    return runtimeFolder ? std::string("unix:path=") + runtimeFolder + "/bus" : "disabled:";
}

/// While it lives, the answers to GIO calls are routed to the given context.
class ContextGuard {
public:
    // GIO remembers the thread's default context at the moment a call or subscription starts.
    // Without the guard the answers would go to the context that was the default before, which
    // turn() does not iterate.
    explicit ContextGuard(GMainContext* context) : _context(context) { g_main_context_push_thread_default(context); }
    ContextGuard(const ContextGuard&) = delete;
    ~ContextGuard() { g_main_context_pop_thread_default(_context); }

private:
    GMainContext* _context;
};

}  // namespace

/// The connection and its callbacks, which run only while poll() or the destructor turns the private context.
struct NotificationBus::Link {
    struct Notification {
        Link* link;
        std::string title;
        std::string message;
        std::function<void()> onClick;
        guint32 id = 0;  ///< Given by the daemon.
    };

    GMainContext* context = g_main_context_new();
    GCancellable* cancellable = g_cancellable_new();
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    bool connecting = false;
    // Notify calls whose onShown has not run yet. Each holds a raw pointer into the list below, so
    // the destructor waits for this to reach zero.
    int unanswered = 0;
    // A list, because send() hands the address of an element to GIO: adding or removing other
    // elements must not move it.
    std::list<Notification> notifications;
    std::vector<std::function<void()>> clicks;

    Link() = default;
    Link(const Link&) = delete;

    ~Link() {
        // Cancelling makes pending calls finish early, but their callbacks still have to be
        // delivered, and they use this Link. The loop turns the context until none is outstanding,
        // and gives up after CLOSING_PATIENCE so that closing the game cannot hang.
        g_cancellable_cancel(cancellable);
        const auto deadline = std::chrono::steady_clock::now() + CLOSING_PATIENCE;
        while ((connecting || unanswered > 0) && std::chrono::steady_clock::now() < deadline) {
            if (!g_main_context_iteration(context, FALSE)) std::this_thread::yield();
        }
        disconnect();
        turn();
        g_object_unref(cancellable);
        g_main_context_unref(context);
    }

    void turn() const {
        while (g_main_context_iteration(context, FALSE)) {
        }
    }

    void connect() {
        const ContextGuard guard(context);
        connecting = true;
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        g_dbus_connection_new_for_address(sessionBusAddress().c_str(), flags, nullptr, cancellable, onConnected, this);
    }

    void disconnect() {
        if (!connection) return;
        g_dbus_connection_signal_unsubscribe(connection, subscription);
        g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
        g_clear_object(&connection);
    }

    void send(Notification& notification) {
        const ContextGuard guard(context);
        // The array ends at its first null, so without a handler the daemon is offered no action
        // at all. With one, it gets the pair of key and label, "default" and "Open".
        const char* actions[] = {notification.onClick ? CLICK_ACTION : nullptr, "Open", nullptr};
        // D-Bus strings must be valid UTF-8, and these texts may come from anywhere.
        g_autofree char* title = g_utf8_make_valid(notification.title.c_str(), -1);
        g_autofree char* message = g_utf8_make_valid(notification.message.c_str(), -1);
        GVariant* arguments = g_variant_new("(susss^asa{sv}i)", LaunchSettings::APPLICATION_NAME, 0U, "corvantis",
                                            title, message, actions, nullptr, DEFAULT_TIMEOUT);
        ++unanswered;
        g_dbus_connection_call(connection, DAEMON, DAEMON_PATH, DAEMON, "Notify", arguments, G_VARIANT_TYPE("(u)"),
                               G_DBUS_CALL_FLAGS_NONE, DEFAULT_TIMEOUT, cancellable, onShown, &notification);
    }

    static void onConnected(GObject*, GAsyncResult* result, gpointer self) {
        Link& link = *static_cast<Link*>(self);
        link.connecting = false;
        link.connection = g_dbus_connection_new_for_address_finish(result, nullptr);
        // With connection null and connecting false again, the next show() makes a fresh attempt.
        if (!link.connection) return link.notifications.clear();
        const ContextGuard guard(link.context);
        // Subscribed before anything is sent, so that no click or closing can come ahead of the
        // subscription. The signal name is left open here and sorted out in onSignal.
        link.subscription =
            g_dbus_connection_signal_subscribe(link.connection, DAEMON, DAEMON, nullptr, DAEMON_PATH, nullptr,
                                               G_DBUS_SIGNAL_FLAGS_NONE, onSignal, self, nullptr);
        for (Notification& waiting : link.notifications) link.send(waiting);
    }

    static void onShown(GObject* source, GAsyncResult* result, gpointer data) {
        auto* notification = static_cast<Notification*>(data);
        Link& link = *notification->link;
        --link.unanswered;
        g_autoptr(GVariant) answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
        // Only a notification with a handler is kept, under the id by which later signals name it.
        // One that failed or has no handler has nothing more to wait for and is removed.
        if (answer && notification->onClick) return g_variant_get(answer, "(u)", &notification->id);
        link.notifications.remove_if([&](const Notification& other) { return &other == notification; });
    }

    static void onSignal(GDBusConnection*, const char*, const char*, const char*, const char* name, GVariant* arguments,
                         gpointer self) {
        Link& link = *static_cast<Link*>(self);
        const bool clicked = g_str_equal(name, "ActionInvoked");
        if (!clicked && !g_str_equal(name, "NotificationClosed")) return;
        if (!g_variant_is_of_type(arguments, G_VARIANT_TYPE("(u*)"))) return;
        guint32 id = 0;
        g_variant_get_child(arguments, 0, "u", &id);
        link.notifications.remove_if([&](const Notification& notification) {
            // Entries still waiting for their answer have the id 0, so 0 must not match. Ids that
            // belong to other programs' notifications match nothing and are ignored.
            const bool meant = id != 0 && notification.id == id;
            // The handler is copied out because the entry goes right after. A closing signal that
            // follows the click then finds no entry.
            if (meant && clicked) link.clicks.push_back(notification.onClick);
            return meant;
        });
    }
};

NotificationBus::NotificationBus() : _link(std::make_unique<Link>()) {}

NotificationBus::~NotificationBus() = default;

void NotificationBus::show(const std::string& title, const std::string& message, std::function<void()> onClick) {
    trace("notification {}", title);
    Link::Notification& notification =
        _link->notifications.emplace_back(Link::Notification{_link.get(), title, message, std::move(onClick)});
    // While a connection is being made, neither branch runs: onConnected sends everything in the
    // list.
    if (_link->connection) {
        _link->send(notification);
    } else if (!_link->connecting) {
        _link->connect();
    }
}

void NotificationBus::poll() {
    _link->turn();
    // The game's handlers may throw, so they run outside GLib's frames.
    for (const auto& click : std::exchange(_link->clicks, {})) click();
}

}  // namespace platform
