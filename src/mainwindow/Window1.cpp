#include "mainwindow/Window1.h"

#include "app/App.h"
#include "app/MenuTable.h"
#include "platform/EventGuard.h"
#include "platform/Failures.h"
#include "platform/Placement.h"
#include "platform/ui/MenuBinder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace dy {
namespace {

QPointer<Window1>& slot() {
    static QPointer<Window1> w;
    return w;
}

// Stands in for a handler of the main window that is not built yet: does nothing and
// leaves the command unhandled.
bool placeholderHandler() {
    return false;
}

} // namespace

Window1& Window1::instance() {
    if (!slot()) slot() = new Window1();
    return *slot();
}

Window1* Window1::existing() {
    return slot().data();
}

void Window1::destroy() {
    delete slot().data();
}

Window1::Window1() {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Untitled"));

    MenuBar& bar = Menu::instance();
    binder_ = new MenuBinder(bar, this);
    setMenuBar(binder_->createMenuBar(this));
    AddMenuHandlers();
    enablerId_ = bar.addEnabler([this] { Event_EnableMenuItems(); });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralArea"));
    central->setFixedWidth(kWidth);
    central->setMinimumHeight(kMinHeight);
    central->setMaximumHeight(kHeight);
    central->resize(kWidth, kHeight);
    setCentralWidget(central);
    resize(kWidth, kHeight + menuBar()->sizeHint().height());
}

Window1::~Window1() {
    if (Menu::exists()) {
        Menu::instance().removeEnabler(enablerId_);
        Menu::instance().clearMenuHandlers(MenuBar::Scope::Window);
    }
}

void Window1::AddMenuHandlers() {
    MenuBar& bar = Menu::instance();
    for (const MenuRow& row : menuTable())
        if (row.handler == MenuHandlerOwner::MainWindow)
            bar.addMenuHandler(MenuBar::Scope::Window, QString::fromLatin1(row.name),
                               placeholderHandler);
    for (const char* name : unreachableHandlerNames(MenuHandlerOwner::MainWindow))
        bar.addMenuHandler(MenuBar::Scope::Window, QString::fromLatin1(name), placeholderHandler);
}

void Window1::Event_EnableMenuItems() {}

QRect Window1::frameworkGeometry() const {
    const QWidget* area = centralWidget();
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

void Window1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (opened_) return;
    opened_ = true;
    guarded("Window1.Open", [this] { Event_Open(); });
}

void Window1::Event_Open() {
    centralWidget()->resize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize whole = frameGeometry().size();
        move(centredOver(screen->availableGeometry(), whole));
    }
    App* app = App::existing();
    if (app && !app->w1hasopened) {
        checkNotNil(app->timer1);
        app->timer1->setPeriod(2000);
        app->timer1->setMode(Timer::Mode::Single);
    }
    if (app) {
        app->w1hasopened = true;
        app->mainWindowOpened();
    }
}

void Window1::closeEvent(QCloseEvent* event) {
    // Placeholder for the main window's close request (offer to save, save preferences):
    // closing the main window ends the run.
    event->accept();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

} // namespace dy
