// The application object: a whole headless start, a start that cannot run, the menu
// handlers bound by name, and documents handed over by the desktop.
#include "ShellFixture.h"
#include "app/App.h"
#include "app/MenuTable.h"
#include "app/Splash.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "platform/Timer.h"
#include "platform/ui/MenuBinder.h"
#include "support/NeverHang.h"
#include "support/QtPrinters.h"

#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <set>

using namespace dy;
using dy::test::ShellTest;

namespace app_test {

// Records the order in which the splash and the main window first show.
class ShowOrder : public QObject {
public:
    // Each Show event of a top-level Splash or Window1 appends its name. A window shown twice
    // would appear twice, so the two-item list expected after the run also proves that each showed
    // exactly once.
    QStringList shown;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow()) {
            if (dynamic_cast<Splash*>(o))
                shown << QStringLiteral("Splash");
            else if (dynamic_cast<Window1*>(o))
                shown << QStringLiteral("Window1");
        }
        // Returning false passes every event on to its receiver, so the filter only observes and
        // never changes what the windows do.
        return false;
    }
};

} // namespace app_test

using namespace app_test;

// The App lives inside the inner block so that its destructor, the program's finalisation, has run
// before the expectations about released objects are checked.
TEST_F(ShellTest, AHeadlessStartReachesTheOpenMainWindowAndQuitsCleanly) {
    ShowOrder order;
    // The filter is installed on the application before App is constructed, so it sees every
    // object's events, including the splash's first Show.
    qApp->installEventFilter(&order);
    int status = -1;
    bool sawOpenWindow = false, timerConfigured = false, closingWhenQuitting = false;
    int menus = 0;
    {
        App app(AppOptions{50, {}});
        // Once the main window is open, quit the way the user would: File > Quit.
        QTimer poll;
        // The poll returns early on every tick until the main window exists, is visible and the
        // App has set w1hasopened. Only then does it check the start-up state and quit.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            Window1* w = Window1::existing();
            if (!w || !w->isVisible() || !app.w1hasopened) return;
            // The poll is stopped first, so the quit item is chosen once even though the event
            // loop keeps running until the program ends.
            poll.stop();
            sawOpenWindow = true;
            timerConfigured = app.timer1 && app.timer1->period() == 2000 &&
                              app.timer1->mode() == Timer::Mode::Single;
            menus = w->menuBar()->actions().size();
            // The application's Close event runs as the loop ends.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, &poll,
                             [&] { closingWhenQuitting = Module1().Closing; });
            // The item is chosen by name, the same route a menu click takes, so the quit goes
            // through the program's own handler.
            Menu::instance().choose(QStringLiteral("FileQuit2"));
        });
        poll.start(10);
        const test::NeverHang neverHang(20000);
        // run() enters the event loop and returns its exit status. The poll's ticks happen inside
        // this call.
        status = app.run();
    }
    qApp->removeEventFilter(&order);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sawOpenWindow);
    EXPECT_TRUE(timerConfigured);
    EXPECT_TRUE(closingWhenQuitting);
    EXPECT_EQ(menus, 7);
    EXPECT_EQ(order.shown, (QStringList{"Splash", "Window1"})); // the splash closed first
    EXPECT_TRUE(user->messages.isEmpty());
    // The run made the database inside the fixture's temporary XDG_DATA_HOME, the only data folder
    // this test may touch.
    EXPECT_TRUE(QFileInfo(databasePath()).isFile());
    // Finalisation released the program's objects.
    EXPECT_EQ(Window1::existing(), nullptr);
    EXPECT_EQ(Splash::existing(), nullptr);
    EXPECT_FALSE(Menu::exists());
    EXPECT_EQ(Module1().myrealdb, nullptr);
}

TEST_F(ShellTest, AStartThatCannotRunTellsTheUserAndEndsBeforeTheEventLoop) {
    // A plain file named blocker makes blocker/share impossible to create as a directory, so the
    // data folder under it cannot be made.
    QFile blocker(home.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("blocker/share")).toUtf8());
    bool loopRan = false;
    // A zero-delay single shot fires only when an event loop processes posted events. If it stays
    // false, run() returned before entering the loop.
    QTimer::singleShot(0, qApp, [&] { loopRan = true; });
    int status = 0;
    {
        App app(AppOptions{0, {}});
        status = app.run();
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(user->messages,
              QStringList{"Could not create the Drillyard folder in the Applications Data folder.  "
                          "Drillyard must now quit."});
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(Splash::existing(), nullptr);
    EXPECT_EQ(Window1::existing(), nullptr);
    // This keeps the queued lambda from outliving loopRan, which it captures by reference.
    QCoreApplication::processEvents(); // let the probe run before it goes out of scope
}

TEST_F(ShellTest, HandlersAreBoundByItemNameAndNoNameTwice) {
    App app;
    // Creating the main window binds the window-scope handlers. Without it only the
    // application-scope names would be listed.
    Window1::instance();
    MenuBar& bar = Menu::instance();
    const auto appNames = bar.handlerNames(MenuBar::Scope::Application);
    const std::set<QString> expectedApp = {"filenew",
                                           "objectnudgeup",
                                           "helpopenhelp",
                                           "submitbugreport",
                                           "helpsubmitfeaturerequest",
                                           "appleaboutdrillyard"};
    EXPECT_EQ(std::set<QString>(appNames.begin(), appNames.end()), expectedApp);
    const auto windowNames = bar.handlerNames(MenuBar::Scope::Window);
    // There are 81 window-scope names. The loop below also proves that none of them repeats an
    // application-scope name.
    EXPECT_EQ(windowNames.size(), 81u);
    for (const QString& n : windowNames)
        EXPECT_EQ(expectedApp.count(n), 0u) << n.toStdString();
    for (const char* n : {"helpemailfeedback", "openfrommydrawings", "openfrommytemplates",
                          "filequit2", "editcut", "viewbackground", "set451"})
        EXPECT_TRUE(bar.hasHandler(MenuBar::Scope::Window, QString::fromLatin1(n))) << n;
    // Copy and Paste have no handler of the program.
    for (auto scope : {MenuBar::Scope::Window, MenuBar::Scope::Application}) {
        EXPECT_FALSE(bar.hasHandler(scope, QStringLiteral("EditCopy")));
        EXPECT_FALSE(bar.hasHandler(scope, QStringLiteral("EditPaste")));
    }
}

TEST_F(ShellTest, FileNewIsEnabledWheneverTheMenusAreShown) {
    App app;
    Window1& w = Window1::instance();
    // Emitting aboutToShow on this menu runs the enable pass that precedes showing the menus. The
    // expectations below read its result.
    emit w.menuBinder().menu(QStringLiteral("UntitledMenu14"))->aboutToShow();
    EXPECT_TRUE(FileNew().enabled());
    EXPECT_TRUE(w.menuBinder().action(QStringLiteral("FileNew"))->isEnabled());
    // Items without auto-enable wait for the main window's rules.
    EXPECT_FALSE(Menu::instance().find(QStringLiteral("FileSave"))->enabled());
    EXPECT_TRUE(Menu::instance().find(QStringLiteral("FileOpenDrawing"))->enabled());
}

namespace app_test {

// Fake canvas and document commands for documents from the desktop.
struct FakeDocuments {
    // The three flags decide what the replaced hooks answer. calls records each save and read in
    // the order they happen.
    bool hasObjects = false;
    bool saveSucceeds = true;
    bool readSucceeds = true;
    QStringList calls;

    // The hooks capture this, so the FakeDocuments must outlive every hook call. TearDown's
    // resetDocumentHooks removes them after each test.
    void install() {
        DocumentHooks& h = documentHooks();
        h.drawingHasObjects = [this] { return hasObjects; };
        h.saveDrawing = [this] {
            calls << QStringLiteral("save");
            return saveSucceeds;
        };
        h.readDocument = [this](const QString& path) {
            // Only the file name is recorded, so the expected calls do not depend on the temporary
            // directory's path.
            calls << QStringLiteral("read ") + QFileInfo(path).fileName();
            return readSucceeds;
        };
    }
};

// An open main window as the Open event leaves it, with an undo history.
void openMainWindow(App& app) {
    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1& w = Window1::instance();
    // Showing the window is what sets app.w1hasopened, as the assertion below requires before the
    // history is replaced.
    w.show();
    // With the undo timer disabled, the history below changes only through the code under test.
    w.UndoTimer1()->setEnabled(false); // no tick records behind the test's back
    ASSERT_TRUE(app.w1hasopened);
    w.undos.clear(); // the history the window opened with, replaced
    // Two snapshots with the position at 2 let each case tell a reset history (one entry, position
    // 1) from an untouched one.
    w.undos.append(QByteArray("snapshot 1"));
    w.undos.append(QByteArray("snapshot 2"));
    w.undocurrentposition = 2;
}

} // namespace app_test

TEST_F(ShellTest, OpeningADocumentFromTheDesktop) {
    struct Case {
        const char* name;
        bool hasObjects;
        int answer; // queued answer of the save-changes dialog; 0 none (closed without a button)
        bool saveSucceeds, readSucceeds;
        QStringList calls;
        // For the case closed without a button, no answer is queued, yet the recorded result is 2,
        // the same as Cancel.
        int savedocmodalresult;
        bool historyReset;
    } cases[] = {
        {"empty drawing: no offer", false, 0, true, true, {"read a.dyx"}, 0, true},
        {"Don't save", true, 3, true, true, {"read a.dyx"}, 3, true},
        {"Save, then open", true, 1, true, true, {"save", "read a.dyx"}, 1, true},
        {"Save fails: nothing opens", true, 1, false, true, {"save"}, 1, false},
        {"Cancel", true, 2, true, true, {}, 2, false},
        {"closed without a button is Cancel", true, 0, true, true, {}, 2, false},
        {"a failed read leaves everything", false, 0, true, false, {"read a.dyx"}, 0, false},
    };
    // Each case builds its own App and main window. resetModule1 clears what the previous case
    // left in the globals, including savedocmodalresult.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModule1();
        App app;
        openMainWindow(app);
        FakeDocuments docs;
        docs.hasObjects = c.hasObjects;
        docs.saveSucceeds = c.saveSucceeds;
        docs.readSucceeds = c.readSucceeds;
        docs.install();
        user->modalsShown.clear();
        // A save-changes dialog shown with nothing queued counts as closed without a button. That
        // is why an answer of 0 is queued only as "none".
        if (c.answer) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{c.answer, {}});

        app.Event_OpenDocument(home.filePath(QStringLiteral("a.dyx")));

        EXPECT_EQ(docs.calls, c.calls);
        // The dialog is offered exactly when the drawing has objects. An empty drawing is replaced
        // without asking.
        EXPECT_EQ(user->modalsShown.size(), c.hasObjects ? 1 : 0);
        EXPECT_EQ(Module1().savedocmodalresult, c.savedocmodalresult);
        Window1& w = Window1::instance();
        EXPECT_EQ(w.undos.ubound(), c.historyReset ? 1 : 2); // reset: the drawing shown
        EXPECT_EQ(w.undocurrentposition, c.historyReset ? 1 : 2);
        // Every queued answer was consumed, so no case queued a dialog answer that the code never
        // asked for.
        EXPECT_TRUE(user->allAnswersUsed());
    }
}

TEST_F(ShellTest, DocumentsFromTheCommandLineOpenOnceTheMainWindowIsOpen) {
    // The second option field holds documents named on the command line. one.dyx waits there,
    // because no main window exists yet.
    App app(AppOptions{-1, {home.filePath(QStringLiteral("one.dyx"))}});
    FakeDocuments docs;
    docs.install();
    app.Event_OpenDocument(home.filePath(QStringLiteral("two.dy"))); // before the main window
    // Processing events here shows that the held documents are not opened by anything already
    // queued either.
    QCoreApplication::processEvents();
    EXPECT_TRUE(docs.calls.isEmpty());
    // Two documents are held: the command-line one and the one handed over by the desktop.
    EXPECT_EQ(app.heldDocuments().size(), 2);

    openMainWindow(app);
    // Held documents open after the main window has opened, through the event loop, so the test
    // waits for them for up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return docs.calls.size() == 2; }, 2000));
    // The command-line document opens first, then the one from the desktop, in the order they were
    // held.
    EXPECT_EQ(docs.calls, (QStringList{"read one.dyx", "read two.dy"}));
    EXPECT_TRUE(app.heldDocuments().isEmpty());
}

TEST_F(ShellTest, AMinimisedMainWindowIsRestoredForADocument) {
    App app;
    openMainWindow(app);
    FakeDocuments docs;
    docs.install();
    Window1& w = Window1::instance();
    w.showMinimized();
    ASSERT_TRUE(w.isMinimized());
    app.Event_OpenDocument(home.filePath(QStringLiteral("a.dyx")));
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(docs.calls, QStringList{"read a.dyx"});
}

TEST_F(ShellTest, TheQuitItemEndsTheRunWhenNoHandlerTakesIt) {
    App app;
    openMainWindow(app);
    bool quit = false;
    auto c = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    // The quit is queued before exec(), so the item is chosen from inside the running loop, as a
    // click would be.
    QTimer::singleShot(0, [] { Menu::instance().choose(QStringLiteral("FileQuit2")); });
    const test::NeverHang neverHang(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The lambda captures the local quit by reference, so the connection must not outlive this
    // test.
    QObject::disconnect(c);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(Window1::instance().isVisible());
}
