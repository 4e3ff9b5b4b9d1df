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

std::vector<QRect> wholeAreas(const std::vector<ScreenArea>& monitors) {
    std::vector<QRect> areas;
    for (const ScreenArea& monitor : monitors)
        areas.push_back(monitor.geometry);
    return areas;
}

bool onOneMonitor(const QRect& frame, const std::vector<QRect>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const QRect& monitor) { return monitor.contains(frame); });
}

bool insideMonitors(const QRect& frame, const std::vector<QRect>& monitors) {
    QRegion outside(frame);
    for (const QRect& monitor : monitors)
        outside -= monitor;
    return outside.isEmpty();
}

// A window to bring in: part of it lies off every monitor, or it lay wholly on one before
// the change and lies on none now.
bool stranded(const QRect& frame, const std::vector<QRect>& before, const std::vector<QRect>& now) {
    return !onOneMonitor(frame, now) &&
           (!insideMonitors(frame, now) || onOneMonitor(frame, before));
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
    std::vector<QRect> before; // the monitors before the change under way
    QTimer timer;
    std::size_t pass = 0;

    Watch() {
        before = wholeAreas(monitors());
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &Watch::nextPass);
        soon.setSingleShot(true);
        soon.setInterval(0);
        connect(&soon, &QTimer::timeout, this, &Watch::bringRestoredIn);
    }

    // The monitors changed: checks from now on.
    void start() {
        pass = 0;
        timer.start(kPasses[0]);
    }

protected:
    // A window restored from maximised, full-screen or minimised is checked at once, and again
    // when the window manager's restore lands (it may come later, on a loaded machine): its
    // first move or resize within a few seconds. Nothing else: a window the coach drags
    // afterwards stays where the coach puts it, and the other windows stay where they are.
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
            if (std::erase_if(restoring, landed) > 0) checkSoon(widget);
            return false;
        }
        const Qt::WindowStates away =
            Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & away) &&
            !(widget->windowState() & away)) {
            std::erase_if(restoring, [&](const Restoring& r) { return r.window == widget; });
            restoring.push_back({widget, widget->frameGeometry(), Clock::now()});
            checkSoon(widget);
        }
        return false;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kRestoreLands = std::chrono::seconds(3);
    struct Restoring {
        QPointer<QWidget> window;
        QRect frame; // as it was when restored
        Clock::time_point since;
    };
    std::vector<Restoring> restoring;  // until the window manager's restore lands
    QList<QPointer<QWidget>> restored; // checked once the event loop has turned
    QTimer soon;

    void checkSoon(QWidget* window) {
        if (!restored.contains(window)) restored.push_back(window);
        soon.start();
    }

    void bringRestoredIn() {
        QList<QWidget*> windows;
        for (const QPointer<QWidget>& window : std::exchange(restored, {}))
            if (window) windows.push_back(window);
        bringIn(windows);
    }

    void forgetOldRestores() {
        if (restoring.empty()) return;
        const Clock::time_point now = Clock::now();
        std::erase_if(restoring, [&](const Restoring& r) {
            return !r.window || now - r.since > kRestoreLands;
        });
    }

    // Brings in those of `windows` that are stranded: the main window first, onto the primary
    // monitor; the others follow it to its monitor.
    void bringIn(const QList<QWidget*>& windows) {
        const std::vector<ScreenArea> all = monitors();
        if (all.empty()) return;
        const std::vector<QRect> now = wholeAreas(all);
        const auto isStranded = [&](const QWidget* w) {
            return isProgramWindow(*w) && stranded(w->frameGeometry(), before, now);
        };
        QWidget* main = mainScreenWindow();
        if (main && windows.contains(main) && isStranded(main))
            bringInside(*main, all.front().available);
        const std::optional<ScreenArea> target = mainScreen();
        if (!target) return;
        for (QWidget* top : windows)
            if (top != main && isStranded(top)) bringInside(*top, target->available);
    }

    void bringStrandedIn() { bringIn(QApplication::topLevelWidgets()); }

    void nextPass() {
        bringStrandedIn();
        if (++pass < std::size(kPasses)) {
            timer.start(kPasses[pass] - kPasses[pass - 1]);
        } else {
            before = wholeAreas(monitors()); // the next change is judged from these
        }
    }
};

} // namespace

void keepWindowsOnRemainingScreens() {
    static Watch* watch = nullptr; // lives as long as the program: no order of destruction
    if (watch) return;
    watch = new Watch;
    qApp->installEventFilter(watch);
    watchMonitors([] { watch->start(); });
}

} // namespace dy
