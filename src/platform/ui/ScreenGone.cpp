#include "platform/ui/ScreenGone.h"

#include "platform/Placement.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/Monitors.h"

#include <QApplication>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace dy {
namespace {

// After a change, windows are brought in at once and checked again at these times (ms from
// the last change): the window manager's own moves come in between.
constexpr int kPasses[] = {0, 250, 750, 1500, 3000};

bool onOneMonitor(const QRect& frame, const std::vector<QRect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const QRect& monitor) { return monitor.contains(frame); });
}

QRegion covered(const std::vector<QRect>& monitors) {
    QRegion all;
    for (const QRect& monitor : monitors)
        all += monitor;
    return all;
}

// A window to bring in after the monitors changed from `before` to `now`: the change took
// something from it (it lay wholly on a monitor and no longer does, or a part of it that lay
// on a monitor lies on none now), or its title bar lies on no monitor. A window partly off an
// edge the change did not touch stays.
bool stranded(const QRect& frame, const QRect& titleBar, const std::vector<QRect>& before,
              const std::vector<QRect>& now) {
    if (onOneMonitor(frame, now)) return false;
    if (onOneMonitor(frame, before)) return true;
    const QRegion nowCovered = covered(now);
    if (!(covered(before).intersected(frame) - nowCovered).isEmpty()) return true;
    return !nowCovered.intersects(titleBar);
}

// The strip of the frame above the window: the window manager's title bar.
QRect titleBarOf(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    return QRect(frame.left(), frame.top(), frame.width(),
                 std::max(1, w.geometry().top() - frame.top()));
}

// A window of the program that has been shown: no menu or tooltip.
bool isProgramWindow(const QWidget& w) {
    if (!w.isWindow() || !w.windowHandle() || w.testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = w.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

// Moves (and when it is larger, shrinks) the window so that its frame lies inside
// `available`.
void bringInside(QWidget& w, const QRect& available) {
    QRect frame = w.frameGeometry();
    if (available.contains(frame)) return;
    const QSize margins = frame.size() - w.size();
    if (frame.width() > available.width() || frame.height() > available.height()) {
        const QSize fits =
            (available.size() - margins).boundedTo(w.size()).expandedTo(w.minimumSize());
        if (fits != w.size()) {
            w.resize(fits);
            frame.setSize(fits + margins);
        }
    }
    w.move(keptInside(available, frame.topLeft(), frame.size()));
}

class Watch : public QObject {
public:
    Watch() {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &Watch::nextPass);
        soon.setSingleShot(true);
        soon.setInterval(0);
        connect(&soon, &QTimer::timeout, this, &Watch::bringRestoredIn);
    }

    // The monitors changed from `was`: checks from now on, against the monitors before the
    // first of the changes that come close together.
    void start(const std::vector<QRect>& was) {
        if (pass >= std::size(kPasses)) before = was;
        pass = 0;
        timer.start(kPasses[0]);
    }

protected:
    // A window leaving its normal state (maximised, full-screen, minimised) notes the monitors
    // then. Restored, it is judged against them: where they are the same it stays where the
    // window manager restores it; else it is checked at once, and again when the window
    // manager's restore lands (it may come later, on a loaded machine): its first move or
    // resize within a few seconds. Nothing else: a window the coach drags afterwards stays
    // where the coach puts it, and the other windows stay where they are.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowStateChange)
            return false;
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !isProgramWindow(*widget)) return false;
        forgetOldRestores();
        if (type != QEvent::WindowStateChange) {
            const auto landed = [&](const Restoring& r) {
                return r.window == widget && widget->frameGeometry() != r.frame;
            };
            const auto found = std::find_if(restoring.begin(), restoring.end(), landed);
            if (found != restoring.end()) {
                const std::vector<QRect> left = found->left;
                restoring.erase(found);
                checkSoon(widget, left);
            }
            return false;
        }
        const Qt::WindowStates away =
            Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        const bool wasAway = static_cast<QWindowStateChangeEvent*>(event)->oldState() & away;
        const bool isAway = widget->windowState() & away;
        if (!wasAway && isAway) {
            std::erase_if(awayFrom, [&](const Away& a) { return !a.window || a.window == widget; });
            awayFrom.push_back({widget, monitorAreas()});
        } else if (wasAway && !isAway) {
            std::erase_if(restoring, [&](const Restoring& r) { return r.window == widget; });
            const auto noted = std::find_if(awayFrom.begin(), awayFrom.end(),
                                            [&](const Away& a) { return a.window == widget; });
            std::vector<QRect> left = noted != awayFrom.end() ? noted->monitors : before;
            if (noted != awayFrom.end()) awayFrom.erase(noted);
            if (left == monitorAreas()) return false;
            restoring.push_back({widget, widget->frameGeometry(), left, Clock::now()});
            checkSoon(widget, left);
        }
        return false;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kRestoreLands = std::chrono::seconds(3);
    struct Away {
        QPointer<QWidget> window;
        std::vector<QRect> monitors; // when it left its normal state
    };
    struct Restoring {
        QPointer<QWidget> window;
        QRect frame;             // as it was when restored
        std::vector<QRect> left; // the monitors when it left its normal state
        Clock::time_point since;
    };
    struct Restored {
        QPointer<QWidget> window;
        std::vector<QRect> left;
    };
    std::vector<QRect> before = monitorAreas(); // the monitors before the change under way
    QTimer timer;
    std::size_t pass = std::size(kPasses); // none under way
    std::vector<Away> awayFrom;            // windows out of their normal state
    std::vector<Restoring> restoring;      // until the window manager's restore lands
    std::vector<Restored> restored;        // checked once the event loop has turned
    QTimer soon;

    void checkSoon(QWidget* window, const std::vector<QRect>& left) {
        std::erase_if(restored, [&](const Restored& r) { return r.window == window; });
        restored.push_back({window, left});
        soon.start();
    }

    void bringRestoredIn() {
        for (const Restored& r : std::exchange(restored, {}))
            if (r.window) bringIn({r.window.data()}, r.left);
    }

    void forgetOldRestores() {
        if (restoring.empty()) return;
        const Clock::time_point now = Clock::now();
        std::erase_if(restoring, [&](const Restoring& r) {
            return !r.window || now - r.since > kRestoreLands;
        });
    }

    // Brings in those of `windows` that are stranded since the monitors were `was`: the main
    // window first, onto the primary monitor; the others follow it to its monitor.
    void bringIn(const QList<QWidget*>& windows, const std::vector<QRect>& was) {
        const std::vector<ScreenArea> all = monitors();
        if (all.empty()) return;
        std::vector<QRect> now;
        for (const ScreenArea& monitor : all)
            now.push_back(monitor.geometry);
        const auto isStranded = [&](const QWidget* w) {
            return isProgramWindow(*w) && stranded(w->frameGeometry(), titleBarOf(*w), was, now);
        };
        QWidget* main = mainScreenWindow();
        if (main && windows.contains(main) && isStranded(main))
            bringInside(*main, all.front().available);
        const std::optional<ScreenArea> target = mainScreen();
        if (!target) return;
        for (QWidget* top : windows)
            if (top != main && isStranded(top)) bringInside(*top, target->available);
    }

    void nextPass() {
        bringIn(QApplication::topLevelWidgets(), before);
        if (++pass < std::size(kPasses)) timer.start(kPasses[pass] - kPasses[pass - 1]);
    }
};

} // namespace

void keepWindowsOnRemainingScreens() {
    static Watch* watch = nullptr; // lives as long as the program: no order of destruction
    if (watch) return;
    watch = new Watch;
    qApp->installEventFilter(watch);
    watchMonitors([](const std::vector<QRect>& before) { watch->start(before); });
}

} // namespace dy
