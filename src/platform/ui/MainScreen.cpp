#include "platform/ui/MainScreen.h"

#include "platform/ui/Monitors.h"

#include <QPointer>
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

std::optional<ScreenArea> mainScreen() {
    const std::vector<ScreenArea> all = monitors(); // the primary first, so that it wins a tie
    if (all.empty()) return std::nullopt;
    const QWidget* main = mainWindow();
    if (!main || !main->isVisible()) return all.front();
    std::vector<QRect> areas;
    for (const ScreenArea& monitor : all)
        areas.push_back(monitor.geometry);
    const int showing = screenShowing(main->frameGeometry(), areas);
    return all[showing < 0 ? 0 : std::size_t(showing)];
}

void placeOnMainScreen(QWidget& window, CentreOn area) {
    if (const std::optional<ScreenArea> screen = mainScreen())
        window.move(centredOnScreen(*screen, area, window.size()));
}

QPoint centredOverOnMainScreen(const QRect& outer, const QSize& own) {
    const std::optional<ScreenArea> screen = mainScreen();
    return screen ? centredOverKeptInside(outer, screen->available, own) : centredOver(outer, own);
}

QWidget* mainScreenWindow() {
    return mainWindow();
}

} // namespace dy
