#include "platform/ui/ScreenGone.h"

#include "platform/Placement.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/Monitors.h"

#include <QApplication>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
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
    QTimer moved; // one check for the moves of one turn of the event loop
    std::size_t pass = 0;

    Watch() {
        before = wholeAreas(monitors());
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &Watch::nextPass);
        moved.setSingleShot(true);
        moved.setInterval(0);
        connect(&moved, &QTimer::timeout, this, &Watch::bringStrandedIn);
    }

    // The monitors changed, or a window was restored: checks from now on.
    void start() {
        pass = 0;
        timer.start(kPasses[0]);
    }

protected:
    // A window restored from maximised, full-screen or minimised; while the checks run, a
    // window the window manager moves or resizes (its restore may come late) is checked at once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            timer.isActive() && widget->isWindow() && isProgramWindow(*widget)) {
            moved.start();
            return false;
        }
        if (event->type() != QEvent::WindowStateChange) return false;
        const Qt::WindowStates away =
            Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if (widget->isWindow() && isProgramWindow(*widget) &&
            (static_cast<QWindowStateChangeEvent*>(event)->oldState() & away) &&
            !(widget->windowState() & away))
            start();
        return false;
    }

private:
    void bringStrandedIn() {
        const std::vector<ScreenArea> all = monitors();
        if (all.empty()) return;
        const std::vector<QRect> now = wholeAreas(all);
        QWidget* main = mainScreenWindow();
        // The main window first: the others follow it to its monitor.
        if (main && isProgramWindow(*main) && stranded(main->frameGeometry(), before, now))
            bringInside(*main, all.front().available);
        const std::optional<ScreenArea> target = mainScreen();
        if (!target) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && isProgramWindow(*top) && stranded(top->frameGeometry(), before, now))
                bringInside(*top, target->available);
    }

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
