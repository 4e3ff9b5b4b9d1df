#include "platform/ui/MainScreen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace dy {
namespace {

QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setMainScreenWindow(QWidget* window) {
    mainWindow() = window;
}

QScreen* mainScreen() {
    QScreen* primary = QGuiApplication::primaryScreen();
    const QWidget* main = mainWindow();
    if (!main || !main->isVisible()) return primary;
    // The primary screen first, so that it wins a tie.
    QList<QScreen*> screens = QGuiApplication::screens();
    if (primary) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    std::vector<QRect> areas;
    for (const QScreen* screen : screens)
        areas.push_back(screen->geometry());
    const int showing = screenShowing(main->frameGeometry(), areas);
    return showing < 0 ? primary : screens[showing];
}

void placeOnMainScreen(QWidget& window, CentreOn area) {
    if (const QScreen* screen = mainScreen())
        window.move(centredOnScreen({screen->geometry(), screen->availableGeometry()}, area,
                                    window.size()));
}

QPoint centredOverOnMainScreen(const QRect& outer, const QSize& own) {
    const QScreen* screen = mainScreen();
    return screen ? centredOverKeptInside(outer, screen->availableGeometry(), own)
                  : centredOver(outer, own);
}

QWidget* mainScreenWindow() {
    return mainWindow();
}

} // namespace dy
