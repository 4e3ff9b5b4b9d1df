/*
 * Reads the monitors from RandR 1.5's monitor list and cuts each one down to the window manager's
 * work area for the current desktop, putting the primary monitor first. It falls back to Qt's
 * screens when there is no X connection, RandR is older than 1.5, or the reply is missing or
 * empty. watchMonitors keeps one Watcher for the life of the program. Qt's screen signals and
 * RandR events, seen through a native event filter, start its zero-interval single-shot timer. On
 * timeout the areas are read again, and the callback runs only when they differ, getting the old
 * list.
 */
#include "platform/ui/Monitors.h"

#include "platform/ui/X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace dy {
namespace {

// Frees xcb replies with std::free, which matches how libxcb allocates them.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> owned(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// RandR 1.5 (its monitors) on this server; the first event code of RandR's, or -1.
int randrFirstEvent(xcb_connection_t* connection) {
    // Static: worked out once, with the first connection passed in; later calls get that result
    // whatever connection they pass.
    static int first = [connection] {
        const xcb_query_extension_reply_t* randr =
            xcb_get_extension_data(connection, &xcb_randr_id);
        if (!randr || !randr->present) return -1;
        const auto version = owned(xcb_randr_query_version_reply(
            connection, xcb_randr_query_version(connection, 1, 5), nullptr));
        // A missing version reply, or version 1.0 to 1.4, gives -1; any version from 1.5 up
        // passes.
        if (!version || (version->major_version == 1 && version->minor_version < 5)) return -1;
        return int(randr->first_event);
    }();
    return first;
}

// The window manager's work area on the current desktop; empty when it publishes none.
QRect workArea(xcb_connection_t* connection) {
    const std::vector<uint32_t> current =
        rootCardinals(connection, atomNamed(connection, "_NET_CURRENT_DESKTOP"));
    const std::vector<uint32_t> areas =
        rootCardinals(connection, atomNamed(connection, "_NET_WORKAREA"));
    // _NET_WORKAREA holds four cardinals per desktop (x, y, width, height), so desktop 2 reads
    // entries 8 to 11. Without a current desktop, desktop 0 is read; a list too short gives an
    // empty rect.
    const std::size_t at = current.empty() ? 0 : std::size_t(current[0]) * 4;
    if (areas.size() < at + 4) return {};
    return QRect(int(areas[at]), int(areas[at + 1]), int(areas[at + 2]), int(areas[at + 3]));
}

ScreenArea withAvailable(const QRect& monitor, const QRect& work) {
    const QRect available = work.isValid() ? monitor.intersected(work) : QRect();
    // Example: monitor 0,0 1920x1080 with work area 0,0 1920x1040 gives available 1920x1040. With
    // no valid work area, or one that does not meet the monitor, the whole monitor is available.
    return {monitor, available.isEmpty() ? monitor : available};
}

std::vector<ScreenArea> fromXServer(xcb_connection_t* connection) {
    const xcb_window_t root = rootOf(connection);
    const auto reply = owned(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
    if (!reply) return {};
    const QRect work = workArea(connection);
    std::vector<ScreenArea> found;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& m = *it.data;
        const ScreenArea area = withAvailable(QRect(m.x, m.y, m.width, m.height), work);
        // A primary monitor is moved to the front, and the others keep the server's order.
        if (m.primary)
            found.insert(found.begin(), area);
        else
            found.push_back(area);
    }
    return found;
}

std::vector<ScreenArea> fromQt() {
    std::vector<ScreenArea> found;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) found.push_back({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) found.push_back({screen->geometry(), screen->availableGeometry()});
    return found;
}

// RandR's notifications as Qt reads them from its connection (Qt selects them on the root).
class RandrEvents : public QAbstractNativeEventFilter {
public:
    explicit RandrEvents(int firstEvent) : first_(firstEvent) {}
    std::function<void()> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        // The mask clears the bit that marks events sent with SendEvent, so those match too.
        const int code = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (code == first_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY || code == first_ + XCB_RANDR_NOTIFY)
            changed();
        // Always false, so Qt still handles every event itself.
        return false;
    }

private:
    int first_;
};

struct Watcher {
    std::function<void(const std::vector<QRect>&)> changed;
    std::vector<QRect> seen; // the monitors' areas when last read
    QTimer soon;             // one look for the several notifications a change brings
    std::unique_ptr<RandrEvents> randr;
};

Watcher& watcher() {
    static Watcher* w = new Watcher; // lives as long as the program
    return *w;
}

void watchScreen(QScreen* screen) {
    QTimer* soon = &watcher().soon;
    // Starting a timer that is already running restarts it, so a burst of signals gives one
    // timeout.
    const auto later = [soon] { soon->start(); };
    QObject::connect(screen, &QScreen::geometryChanged, soon, later);
    QObject::connect(screen, &QScreen::availableGeometryChanged, soon, later);
}

} // namespace

std::vector<ScreenArea> monitors() {
    xcb_connection_t* connection = qtX11Connection();
    // An empty list from the server falls back to Qt's screens.
    if (connection && randrFirstEvent(connection) >= 0) {
        std::vector<ScreenArea> found = fromXServer(connection);
        if (!found.empty()) return found;
    }
    return fromQt();
}

std::vector<QRect> monitorAreas() {
    std::vector<QRect> areas;
    for (const ScreenArea& monitor : monitors())
        areas.push_back(monitor.geometry);
    return areas;
}

void watchMonitors(std::function<void(const std::vector<QRect>& before)> changed) {
    Watcher& state = watcher();
    // Only the first call connects signals and the filter; later calls replace only the callback
    // and the baseline areas.
    const bool first = !state.changed;
    state.changed = std::move(changed);
    state.seen = monitorAreas();
    if (!first) return;
    state.soon.setSingleShot(true);
    state.soon.setInterval(0);
    QObject::connect(&state.soon, &QTimer::timeout, [] {
        Watcher& w = watcher();
        std::vector<QRect> now = monitorAreas();
        if (now == w.seen) return;
        // The new areas are stored before the callback runs, so a read it triggers compares
        // against them.
        const std::vector<QRect> before = std::exchange(w.seen, std::move(now));
        w.changed(before);
    });
    QTimer* soon = &state.soon;
    const auto later = [soon] { soon->start(); };
    QObject::connect(qApp, &QGuiApplication::screenAdded, soon, [later](QScreen* screen) {
        // A newly added screen gets its geometry signals connected before the look.
        watchScreen(screen);
        later();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, soon, later);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, soon, later);
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    if (xcb_connection_t* connection = qtX11Connection()) {
        const int firstEvent = randrFirstEvent(connection);
        // Without RandR 1.5, only Qt's signals start a look.
        if (firstEvent < 0) return;
        state.randr = std::make_unique<RandrEvents>(firstEvent);
        state.randr->changed = later;
        qApp->installNativeEventFilter(state.randr.get());
    }
}

} // namespace dy
