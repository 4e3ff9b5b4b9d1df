#include "app/App.h"

#include "controls/ControlCanvas.h"
#include "mainwindow/DrawingCanvas.h"
#include "platform/Folders.h"

#include "app/AboutDrillyard.h"
#include "app/BarberPole.h"
#include "app/DocumentHooks.h"
#include "app/FileTypes.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "app/SessionEnd.h"
#include "app/Splash.h"
#include "assets/Cursors.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Failures.h"
#include "platform/SingleInstance.h"
#include "platform/UiServices.h"
#include "platform/ui/FloatingWindows.h"
#include "platform/ui/SmallWindows.h"
#include "platform/ui/WhenFree.h"
#include "shapes/PreferencesModule.h"
#include "windows/EditFormationsWindow.h"
#include "windows/HelpAndFeedback.h"
#include "windows/PreferencesStorage.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

namespace dy {
namespace {

App*& appSlot() {
    static App* app = nullptr;
    return app;
}

MenuItem& menuItemNamed(const char* name) {
    MenuItem* item = Menu::instance().find(QString::fromLatin1(name));
    if (!item) throw NilObjectException("no such menu item");
    return *item;
}

} // namespace

App::App(AppOptions options) : options_(std::move(options)) {
    appSlot() = this;
    MenuBar& bar = Menu::instance();

    // The application's handlers, by item name.
    const struct {
        const char* name;
        bool (App::*handler)();
    } handlers[] = {
        {"FileNew", &App::_FileNew_Action},
        {"ObjectNudgeup", &App::_ObjectNudgeup_Action},
        {"HelpOpenHelp", &App::_HelpOpenHelp_Action},
        {"SubmitBugReport", &App::_SubmitBugReport_Action},
        {"HelpSubmitFeatureRequest", &App::_HelpSubmitFeatureRequest_Action},
        {"AppleAboutDrillyard", &App::_AppleAboutDrillyard_Action},
    };
    for (const auto& h : handlers) {
        auto method = h.handler;
        bar.addMenuHandler(MenuBar::Scope::Application, QString::fromLatin1(h.name),
                           [this, method] { return (this->*method)(); });
    }
    enablerId_ = bar.addEnabler([this] { Event_EnableMenuItems(); });

    // Quit with no handler taking it asks the main window to close, which ends the run.
    bar.setDefaultAction(MenuItem::Kind::Quit, [] {
        QTimer::singleShot(0, qApp, [] {
            if (Window1* w = Window1::existing())
                w->close();
            else
                QCoreApplication::quit();
        });
    });

    for (const QString& path : options_.documents)
        held_.append({path, nullptr});
    // What comes later than the coach's command waits while something holds the program.
    installCoachHooks({[this] { return nothingHoldsTheProgram(); },
                       []() -> QWidget* { return Window1::existing(); }});
}

App::~App() {
    finalize();
    if (Menu::exists()) {
        Menu::instance().removeEnabler(enablerId_);
        Menu::instance().clearMenuHandlers(MenuBar::Scope::Application);
    }
    if (appSlot() == this) {
        appSlot() = nullptr;
        installCoachHooks({});
    }
}

App& App::instance() {
    App* app = appSlot();
    if (!app) throw NilObjectException("no application object");
    return *app;
}

App* App::existing() {
    return appSlot();
}

int App::MajorVersion() {
    return DRILLYARD_VERSION_MAJOR;
}
int App::MinorVersion() {
    return DRILLYARD_VERSION_MINOR;
}
int App::BugVersion() {
    return DRILLYARD_VERSION_BUG;
}

int App::run() {
    // Without its Resources folder every picture is blank: say so once, naming where it looked.
    if (!resourcesFolderFound()) {
        const QString env = qEnvironmentVariable("DRILLYARD_RESOURCES");
        const QStringList tried = env.isEmpty() ? resourcesFolderCandidates() : QStringList{env};
        ui().messageBox(QStringLiteral("Drillyard could not find its Resources folder, so its "
                                       "pictures will be missing. It looked in:\n") +
                        tried.join(QLatin1Char('\n')));
    }
    if (checkforfiles() == StartupOutcome::MustQuit) {
        finalize();
        return 1;
    }
    const auto closing = connect(qApp, &QCoreApplication::aboutToQuit, this,
                                 [this] { guarded("App.Close", [this] { Event_Close(); }); });
    watchSessionEnd();
    QTimer::singleShot(0, this, [this] { guarded("App.Open", [this] { Event_Open(); }); });
    const int status = QApplication::exec();
    disconnect(closing);
    finalize();
    return status;
}

void App::Event_Open() {
    loadpreferences();
    timer1 = std::make_unique<ReleaseSplashTimer>();
    if (options_.splashMilliseconds >= 0) {
        Splash& splash = Splash::instance();
        splash.Timer1().setPeriod(options_.splashMilliseconds);
        // Documents handed over at start-up are read while the splash shows: once it has
        // painted, the main window is made and opened without being shown, and its Open
        // reads them in (mainWindowOpened). The window then shows with the drawing.
        if (!held_.isEmpty())
            splash.afterFirstPaint([] { Window1::instance().openBeforeShowing(); });
        splash.exec(); // returns when the splash has closed itself
    }
    Window1& w = Window1::instance();
    w.show();
    // What the splash's reading left for the window on screen: a question comes with it.
    if (!held_.isEmpty()) QTimer::singleShot(0, this, [this] { openHeldDocuments(); });
}

void App::Event_Close() {
    Module1().Closing = true;
}

void App::Event_EnableMenuItems() {
    FileNew().setEnabled(true);
}

void App::Event_OpenDocument(const QString& path) {
    openDocuments({path});
}

void App::openDocuments(const QStringList& paths, const std::shared_ptr<HandOverReceipt>& receipt) {
    if (paths.isEmpty() && receipt) receipt->opened(); // it only asked for the window
    for (const QString& path : paths)
        held_.append({path, receipt});
    openHeldDocuments();
}

QStringList App::heldDocuments() const {
    QStringList paths;
    for (const HeldDocument& held : held_)
        paths.append(held.path);
    return paths;
}

void App::settle(const HeldDocument& done, bool opened) {
    if (!done.receipt) return;
    if (!opened) done.receipt->missed(done.path);
    const bool last = std::none_of(held_.begin(), held_.end(), [&](const HeldDocument& h) {
        return h.receipt == done.receipt;
    });
    if (last) done.receipt->opened();
}

bool App::withdrawn(const HeldDocument& held) {
    return held.receipt && held.receipt->withdrawn();
}

bool App::nothingHoldsTheProgram() const {
    if (guardedDepth() > 0) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QGuiApplication::modalWindow())
        return false;
    const Window1* w = Window1::existing();
    if (!w) return true;
    return !w->Canvas1()->pressHeld() && !w->Canvas1()->model().toolClicksPending();
}

bool App::heldDocumentMayOpen() const {
    if (!nothingHoldsTheProgram()) return false;
    const Window1* w = Window1::existing();
    return !w || !(w->Canvas1()->model().inedit && EditFormationsWindow::existing());
}

void App::mainWindowOpened() {
    if (held_.isEmpty()) return;
    QTimer::singleShot(0, this, [this] { openHeldDocuments(); });
}

// Not guarded itself, since it asks whether a handler runs; each reading is guarded.
void App::openHeldDocuments() {
    Window1* w = Window1::existing();
    if (held_.isEmpty() || !w1hasopened || !w || !w->shown()) return; // the window's Open
    if (!w->isVisible()) {
        // Opened ahead of its showing (the splash is up): read now only what needs no
        // question, in order; a save offer or a message waits for the window on screen.
        while (!held_.isEmpty() && !saveOfferDue()) {
            bool read = false;
            if (withdrawn(held_.first())) {
                held_.removeFirst();
                continue;
            }
            guarded("App.OpenDocument",
                    [&] { read = documentHooks().readDocumentQuietly(held_.first().path); });
            if (!read) break;
            settle(held_.takeFirst(), true);
            w->resetUndoHistory();
        }
        return;
    }
    while (!held_.isEmpty()) {
        if (!heldDocumentMayOpen()) {
            if (!retry_)
                retry_ = std::make_unique<WhenFree>(WhenFree::Waits::ForFree,
                                                    [this] { openHeldDocuments(); });
            retry_->request();
            return;
        }
        const HeldDocument held = held_.takeFirst();
        if (withdrawn(held)) continue;
        bool opened = false;
        guarded("App.OpenDocument", [&] { opened = openDocumentNow(*w, held.path); });
        settle(held, opened);
    }
}

bool App::openDocumentNow(Window1& w, const QString& path) {
    if (w.isMinimized()) w.showNormal(); // a collapsed main window is expanded

    if (!offerToSaveChanges()) return false;
    // The reader swaps the document in only when it read it whole; a failure leaves the
    // drawing, its document, its title and its undo history as they were.
    if (!documentHooks().readDocument(path)) return false;
    w.resetUndoHistory();
    return true;
}

bool App::_FileNew_Action() {
    Module1().Closing = false;
    Window1& w = Window1::instance();
    if (!w.isVisible()) w.show();
    if (w.isMinimized()) w.showNormal();
    documentHooks().startNewDrawing();
    return false;
}

bool App::_ObjectNudgeup_Action() {
    return false;
}

bool App::_HelpOpenHelp_Action() {
    showHelpWindow();
    return false;
}

bool App::_SubmitBugReport_Action() {
    HideAllFloatingWindows();
    showBugReportForm();
    return false;
}

bool App::_HelpSubmitFeatureRequest_Action() {
    HideAllFloatingWindows();
    showFeatureRequestForm();
    return false;
}

bool App::_AppleAboutDrillyard_Action() {
    bringForward(AboutDrillyard::instance());
    return false;
}

StartupOutcome App::checkforfiles() {
    return dy::checkforfiles();
}

bool App::createthedatabase(Database& db) {
    return dy::createthedatabase(db);
}

void App::finalize() {
    if (finalized_) return;
    finalized_ = true;
    // The program ends with documents still held (the coach quit meanwhile): their starts
    // hear which were not opened.
    while (!held_.isEmpty())
        settle(held_.takeFirst(), false);
    AboutDrillyard::destroy();
    BarberPole::destroy();
    Splash::destroy();
    Window1::destroy();
    timer1.reset();
    releaseAssetCaches(); // the sound, the help text, the cursors (pictures stay)
    FileTypes::release();
    Menu::release();
    resetModule1();
    PreferencesModule().prefFont.clear();
}

MenuItem& FileNew() {
    return menuItemNamed("FileNew");
}
MenuItem& ViewTargets() {
    return menuItemNamed("ViewTargets");
}

} // namespace dy
