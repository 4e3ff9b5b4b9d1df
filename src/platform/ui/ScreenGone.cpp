#include "platform/ui/ScreenGone.h"

#include "platform/Placement.h"
#include "platform/ui/MainScreen.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace dy {
namespace {

// After a screen goes, windows are brought in at once and checked again at these times (ms
// from the last screen gone): the window manager's own moves come in between.
constexpr int kPasses[] = {0, 250, 750, 1500, 3000};

struct Watch {
    std::vector<QPointer<QWidget>> stranded; // the windows a gone screen showed
    // Maximised or full-screen ones: the window manager lays them out on a remaining screen,
    // but keeps their size and place before for when they are restored, on the gone screen.
    std::vector<QPointer<QWidget>> restoredLater;
    QTimer timer;
    std::size_t pass = 0;
};

Watch& watch() {
    static Watch* w = new Watch; // lives as long as the program: no order of destruction
    return *w;
}

bool holds(const std::vector<QPointer<QWidget>>& list, const QWidget* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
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

void bringStrandedIn() {
    Watch& state = watch();
    std::erase_if(state.stranded, [](const QPointer<QWidget>& w) { return !w; });
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    QWidget* main = mainScreenWindow();
    const bool mainStranded = main && holds(state.stranded, main);
    // The main window first: the others follow it to its screen.
    if (mainStranded) bringInside(*main, primary->availableGeometry());
    const QScreen* target = mainStranded ? primary : mainScreen();
    if (!target) return;
    for (const QPointer<QWidget>& w : state.stranded)
        if (w != main) bringInside(*w, target->availableGeometry());
}

void startPasses() {
    Watch& state = watch();
    state.pass = 0;
    state.timer.start(kPasses[0]);
}

// A maximised or full-screen window that a gone screen showed is brought in again once it
// is restored.
void watchRestore(QWidget& w) {
    Watch& state = watch();
    if (holds(state.restoredLater, &w)) return;
    state.restoredLater.emplace_back(&w);
    QObject::connect(w.windowHandle(), &QWindow::windowStateChanged, &state.timer,
                     [window = QPointer<QWidget>(&w)](Qt::WindowState now) {
                         Watch& state = watch();
                         if (!window || now != Qt::WindowNoState ||
                             !holds(state.restoredLater, window))
                             return;
                         std::erase(state.restoredLater, window);
                         if (!holds(state.stranded, window)) state.stranded.emplace_back(window);
                         startPasses();
                     });
}

void screenGone(const QScreen* gone) {
    Watch& state = watch();
    const QRect area = gone->geometry();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!isProgramWindow(*top) || !top->frameGeometry().intersects(area)) continue;
        if (!holds(state.stranded, top)) state.stranded.emplace_back(top);
        if (top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) watchRestore(*top);
    }
    startPasses();
}

void nextPass() {
    Watch& state = watch();
    bringStrandedIn();
    if (++state.pass < std::size(kPasses)) {
        state.timer.start(kPasses[state.pass] - kPasses[state.pass - 1]);
    } else {
        state.stranded.clear();
    }
}

// A screen added ends the checks: the windows were brought in at once, and a window the
// coach takes onto the new screen stays there.
void screenAdded() {
    Watch& state = watch();
    state.restoredLater.clear(); // their place before is likely shown again
    if (!state.timer.isActive()) return;
    if (state.pass == 0) bringStrandedIn();
    state.timer.stop();
    state.stranded.clear();
}

} // namespace

void keepWindowsOnRemainingScreens() {
    Watch& state = watch();
    static bool installed = false;
    if (installed) return;
    installed = true;
    state.timer.setSingleShot(true);
    QObject::connect(&state.timer, &QTimer::timeout, &nextPass);
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &state.timer, &screenGone);
    QObject::connect(qApp, &QGuiApplication::screenAdded, &state.timer, &screenAdded);
}

} // namespace dy
