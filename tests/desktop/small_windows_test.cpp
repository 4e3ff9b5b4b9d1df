// Every small window of the program, opened as the program opens it under a real window
// manager (openbox on Xvfb): it comes up active with the keyboard in its first field, keys
// typed through the X server (xdotool) land there, and a click on the main window leaves it
// in front, or for a window of its own (help, feedback forms) brings the main window over
// it. Leaving the program and coming back gives the keyboard back to the window that had it.
#include "app/AboutDrillyard.h"
#include "app/RunningCopy.h"
#include "canvas/DocumentFile.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/HeldWindowManager.h"
#include "desktop/WindowManagers.h"
#include "desktop/XTools.h"
#include "mainwindow/DrawingCanvas.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/SmallWindows.h"
#include "shapes/ShapeEditors.h"
#include "support/EnvGuard.h"
#include "windows/Drawings.h"
#include "windows/EditMarkerListName.h"
#include "windows/HelpAndFeedback.h"
#include "windows/InputApprovalModal.h"
#include "windows/MarkerEdit.h"
#include "windows/NewFolder.h"
#include "windows/TeamDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace small_windows_test {

// The window manager's stacking order, bottom first.
QList<WId> stacking() {
    QList<WId> ids;
    const QString out =
        runX(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const qsizetype start = out.indexOf(QLatin1Char('#'));
    if (start < 0) return ids;
    for (const QString& id : out.mid(start + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// A click (through the X server) on the main window's title bar.
void clickTitleBarOf(QWidget* window) {
    const QRect frame = window->frameGeometry();
    clickAt({frame.left() + 40, frame.top() + (window->geometry().top() - frame.top()) / 2});
}

bool isActive(QWidget* window) {
    return QApplication::activeWindow() == window && QApplication::focusWidget() &&
           window->isAncestorOf(QApplication::focusWidget());
}

// Gives `window` the keys as a taskbar does, and true once the X server and the window manager
// have them there too. Qt counts a window active as soon as the program asks for it; a window
// manager still has the keys where they were until it has handled the focus change, and an
// Alt+Tab sent meanwhile (a quick hand on a fast machine) switches from there.
bool keysGivenTo(QWidget* window) {
    return activatedAsAsked(window) && QTest::qWaitFor([&] { return isActive(window); }, 3000);
}

struct SmallWindow {
    const char* title;
    std::function<void()> open; // as the program opens it; a modal one returns once closed
    const char* firstField;     // the object name of the widget that takes the keys
    const char* typed;          // typed into it; null: a Shift press reaches it
    bool ownWindow = false;     // stacked by itself, not kept in front of the main window
};

class SmallWindowsTest : public dy::test::DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        ASSERT_TRUE(activatedAsAsked(w)) << "the main window came up active";
    }

    // Opens the window, checks it while it is open, closes it.
    void checkTakesTheKeyboard(const SmallWindow& row) {
        bool checked = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* window = shownWindow(QString::fromLatin1(row.title));
            if (!window) return;
            watch.stop();
            checkOpenWindow(window, row);
            checked = true;
            window->close();
        });
        watch.start();
        row.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }, 5000)) << "the window showed";
    }

    void checkOpenWindow(QWidget* window, const SmallWindow& row) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(window); }, 3000))
            << "the window manager made it the active window";
        QWidget* field = QApplication::focusWidget();
        EXPECT_EQ(field->objectName().toStdString(), row.firstField);
        if (row.typed) {
            const QString typed = QString::fromLatin1(row.typed);
            typeText(typed);
            EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(field).contains(typed); }, 3000))
                << "typed into the field: " << textOf(field).toStdString();
        } else {
            EXPECT_TRUE(aKeyReaches(field)) << "a key reached the field";
        }
        // In front of the main window, and still after a click on the main window; a window
        // of its own (which may cover that title bar) goes behind the main window activated.
        const WId own = window->winId();
        const WId main = w->winId();
        if (row.ownWindow)
            activateFromTaskbar(w);
        else
            clickTitleBarOf(w);
        EXPECT_TRUE(settled());
        const QList<WId> order = stacking();
        if (row.ownWindow)
            EXPECT_LT(order.indexOf(own), order.indexOf(main)) << "goes behind the main window";
        else
            EXPECT_GT(order.indexOf(own), order.indexOf(main))
                << "stays in front of the main window";
    }

    // The window of that title once the program showed it and it became the active window;
    // null when it did not within 3 s.
    static QWidget* shownActive(const char* title) {
        QWidget* window = nullptr;
        const bool active = QTest::qWaitFor(
            [&] {
                window = shownWindow(QString::fromLatin1(title));
                return window && QApplication::activeWindow() == window;
            },
            3000);
        return active ? window : nullptr;
    }
};

TEST_F(SmallWindowsTest, CustomSizeTypedWithReturnIsAddedAndChosen) {
    PopupMenu* sizes = w->PopupMenu1();
    QTimer::singleShot(0, [&] { sizes->setListIndex(sizes->count() - 1); }); // "Custom..."
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Window3::existing() && isActive(Window3::existing()); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), Window3::existing()->EditField1());
    typeText(QStringLiteral("30"));
    pressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([] { return !Window3::existing(); }, 3000)) << "Okay closed it";
    EXPECT_EQ(sizes->currentText(), QStringLiteral("30"));
}

// Custom... chosen again after the coach had tabbed on to a button brings the window forward
// with the keys in its field, not on the button (Return would press it).
TEST_F(SmallWindowsTest, CustomSizeChosenAgainTakesTheKeysInItsField) {
    PopupMenu* sizes = w->PopupMenu1();
    const auto chooseCustom = [sizes] { sizes->setListIndex(sizes->count() - 1); };
    chooseCustom();
    QWidget* custom = shownActive("Custom Font Size");
    ASSERT_NE(custom, nullptr);
    pressKeys({QStringLiteral("Tab")});
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QApplication::focusWidget() == Window3::existing()->PushButton1(); }, 3000))
        << "on Okay";
    activateFromTaskbar(w);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));

    chooseCustom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), Window3::existing()->EditField1());
    typeText(QStringLiteral("30"));
    pressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([] { return !Window3::existing(); }, 3000)) << "Okay closed it";
    EXPECT_EQ(sizes->currentText(), QStringLiteral("30"));
}

TEST_F(SmallWindowsTest, EverySmallWindowComesUpInFrontWithTheKeyboardInItsFirstField) {
    // The modal ones show through the program's real dialogs.
    const std::shared_ptr<UiServices> scripted =
        installUiServices(std::make_shared<QtUiServices>());
    ModalAnswer answer;
    const SmallWindow windows[] = {
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }, "EditField1",
         "30"},
        {"Define New Folder", [] { showNewFolder(QStringLiteral("drawing")); }, "EditField1",
         "Corners"},
        {"New List", [] { NewList::showWindow(); }, "EditField1", "Drills"},
        {"Edit List", [] { EditList::showFor(QStringLiteral("Coaches")); }, "EditField2", "Z"},
        {"Change Markerlist Name", [] { askMarkerListName({}); }, "EditField1", "Cones"},
        {"Edit Textblock", [&] { shapeEditors().showTextDialog(QStringLiteral("old"), answer); },
         "EditField1", "Overlap"},
        {"Input Modal", [] { askForInput(QStringLiteral("Topic name"), QPoint(200, 200)); },
         "EditField1", "Set pieces"},
        {"Edit Marker",
         [&] {
             MarkerEdit box(QStringLiteral("7"), 1, answer);
             box.exec();
         },
         "EditField1", "9"},
        {"Player labels", [this] { w->_EditPlayerNames_Action(); }, "EditField1", "Zed"},
        {"New Team",
         [this] {
             w->_EditPlayerNames_Action();
             askNewTeamName(Playerlist::existing());
         },
         "EditField1", "Reds"},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }, "ListBox1", nullptr},
        {"Edit Formations", [this] { w->_EditFormations_Action(); }, "ListBox1", nullptr},
        {"Preferences", [this] { w->_EditPreferences_Action(); }, "qt_tabwidget_tabbar", nullptr},
        {"Help", [] { showHelpWindow(); }, "ListBox1", nullptr, true},
        {"Bug Report", [] { showBugReportForm(); }, "EditField2", "Saving", true},
        {"Feature Request", [] { showFeatureRequestForm(); }, "EditField1", "Arrows", true},
        {"Drawings", [] { showDrawings(); }, "ListBox1", nullptr},
        {"Templates", [] { showTemplates(); }, "ListBox1", nullptr},
    };
    for (const SmallWindow& row : windows) {
        SCOPED_TRACE(row.title);
        checkTakesTheKeyboard(row);
        for (QWidget* top : QApplication::topLevelWidgets()) // the teams editor under New Team
            if (top != w && top->isVisible() && !top->inherits("QMenu")) top->close();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 2000));
    }
    installUiServices(scripted);
}

// Qt's page setup and print dialogs open with the focus Qt gives them: no field of theirs
// (a margin, the output file) is selected for a typed digit to replace.
TEST_F(SmallWindowsTest, PageSetupAndPrintKeepTheFocusQtGivesThem) {
    const std::shared_ptr<UiServices> scripted =
        installUiServices(std::make_shared<QtUiServices>());
    QStringList seen;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !isActive(dialog) || seen.contains(dialog->windowTitle())) return;
        seen.append(dialog->windowTitle());
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        for (const QLineEdit* field : dialog->findChildren<QLineEdit*>())
            EXPECT_FALSE(field->isVisible() && field->hasSelectedText())
                << "selected: " << field->text().toStdString();
        if (seen.size() == 1)
            dialog->accept(); // page setup, then the print dialog
        else
            dialog->reject();
    });
    watch.start();
    EXPECT_EQ(ui().choosePrinter(300), nullptr);
    EXPECT_EQ(seen, (QStringList{"Page Setup", "Print"}));
    installUiServices(scripted);
}

// The print dialog offers no choice of pages for the one page: no "Pages from ... to",
// "Pages" or "Page Set", with its options opened.
TEST_F(SmallWindowsTest, PrintDialogOffersNoChoiceOfPages) {
    const std::shared_ptr<UiServices> scripted =
        installUiServices(std::make_shared<QtUiServices>());
    QStringList offered;
    bool looked = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !isActive(dialog)) return;
        if (dialog->windowTitle() != QStringLiteral("Print")) {
            dialog->accept(); // page setup
            return;
        }
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Options >>")))
                b->click();
        QStringList texts; // the visible captions, without their mnemonics
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(dialog)) texts << QString(b->text()).remove(QLatin1Char('&'));
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            if (l->isVisibleTo(dialog)) texts << QString(l->text()).remove(QLatin1Char('&'));
        for (const QString& t : texts)
            if (t.startsWith(QStringLiteral("Pages")) ||
                t.startsWith(QStringLiteral("Page Set"), Qt::CaseInsensitive))
                offered << t;
        looked = texts.contains(QStringLiteral("Copies:"));
        dialog->reject();
    });
    watch.start();
    EXPECT_EQ(ui().choosePrinter(300), nullptr);
    EXPECT_TRUE(looked); // the options were open
    EXPECT_EQ(offered, QStringList());
    installUiServices(scripted);
}

// Ways of leaving the program and coming back to it, as the coach does, through the X server
// and the window manager.
struct WayBack {
    std::string name;
    bool minimises;                         // the program is minimised on the way
    std::function<void(QWidget*)> leave;    // given the main window
    std::function<void(QWidget*)> comeBack; // returns once the window manager was asked
    bool inHelp = false;                    // done in the help window, which must be open
    bool keysStay = false; // the window manager leaves the keys in the program on the way
};

// Whether the loaded rounds are left out (DRILLYARD_TEST_QUIET=1): a table's rows run again
// under another window manager, quiet, as their loaded rounds run under openbox.
bool quietRun() {
    return qEnvironmentVariableIntValue("DRILLYARD_TEST_QUIET") == 1;
}

// A thread that keeps a core busy while it lives: the X server, the window manager and the
// program all run late, as on a loaded machine. A test that uses it holds one of CTest's
// "cores" (tests/CMakeLists.txt), as a test that keeps a core busy does, so that no more
// threads spin than there are cores; the desktop tests beside it hold under that load.
class BusyCore {
public:
    BusyCore()
        : thread_([this] {
              while (!stop_.load(std::memory_order_relaxed)) {
              }
          }) {}
    ~BusyCore() {
        stop_ = true;
        thread_.join();
    }
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

bool programLeft() {
    return QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000);
}

// Alt+Tab onto the minimised program, Alt let go just as the program reads that it is back,
// and the window manager held still meanwhile, so that the switch's end reaches it before
// whatever the program asks next: a switcher that gives the main window the keys during its
// grab (metacity, mutter) thus ends the switch first, and mutter refuses a request with a time
// older than that end. A way back only under those window managers.
constexpr const char* kLetGoAsActivated = "Alt+Tab, Alt let go as the program comes back";
void switchLetGoAsTheProgramComesBack(QWidget* main) {
    struct LetGo : QObject {
        QWidget* main = nullptr;
        std::unique_ptr<HeldWindowManager> held;
        bool eventFilter(QObject* watched, QEvent* event) override {
            const bool back = (watched == main && event->type() == QEvent::WindowActivate) ||
                              (watched == qApp && event->type() == QEvent::ApplicationStateChange &&
                               QGuiApplication::applicationState() == Qt::ApplicationActive);
            if (back && !held) {
                held = std::make_unique<HeldWindowManager>();
                xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
            }
            return false;
        }
    } letGo;
    letGo.main = main;
    qApp->installEventFilter(&letGo);
    xdotoolAsAHand({QStringLiteral("keydown"), QStringLiteral("alt")});
    tabWithAltHeld();
    (void)afterXEvents();
    qApp->removeEventFilter(&letGo);
    if (!letGo.held) xdotoolAsAHand({QStringLiteral("keyup"), QStringLiteral("alt")});
    (void)afterXEvents(); // what the program asks in answer is on its way
    letGo.held.reset();
}

// Every way of leaving the program and coming back; `other` holds another program's window
// while it is in front.
std::vector<WayBack> waysBack(std::unique_ptr<OtherProgram>& other) {
    std::vector<WayBack> ways{
        {"taskbar", true, [](QWidget* main) { minimise(main); },
         [](QWidget* main) { activateFromTaskbar(main); }},
        {"Alt+Tab", true, [](QWidget* main) { minimise(main); },
         [](QWidget*) { switchWindows("0.05"); }},
        {kLetGoAsActivated, true, [](QWidget* main) { minimise(main); },
         [](QWidget* main) { switchLetGoAsTheProgramComesBack(main); }},
        // The window manager gives help the keyboard while the main window is minimised.
        {"a Shift in help, then the taskbar", true, [](QWidget* main) { minimise(main); },
         [](QWidget* main) {
             (void)QTest::qWaitFor(
                 [] { return QApplication::activeWindow() == HelpWindow::existing(); }, 3000);
             pressKeys({QStringLiteral("shift")});
             QTest::qWait(100);
             activateFromTaskbar(main);
         },
         true},
        {"another program's window closes", false,
         [&](QWidget*) { other = std::make_unique<OtherProgram>(); },
         [&](QWidget*) { other.reset(); }},
        {"desktop shown and hidden", false,
         [](QWidget*) {
             wmctrl({QStringLiteral("-k"), QStringLiteral("on")});
             (void)QTest::qWaitFor([] { return desktopShown(); }, 5000);
         },
         [](QWidget*) {
             wmctrl({QStringLiteral("-k"), QStringLiteral("off")});
         },
         false, !windowManager().desktopTakesTheKeys},
        // The window switcher gives the other program the keys during its grab (metacity,
        // mutter): the switch after, which began in the other program, is still a way back.
        {"an Alt+Tab trip away and back, away by a click, back by Alt+Tab", false,
         [&](QWidget*) {
             QWidget* had = QApplication::activeWindow();
             other = std::make_unique<OtherProgram>();
             const auto backBy = [&](QWidget* window) {
                 activateFromTaskbar(window);
                 (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == had; }, 3000);
                 (void)settled(); // a hand-back would come by now
             };
             backBy(had);
             switchWindows("0.05");
             // Left, mostly; kwin's switcher at times picks the small window's main window.
             (void)settled();
             backBy(had);
             clickOtherProgram();
         },
         [](QWidget*) { switchWindows("0.05"); }},
        {"another desktop and back", false,
         [](QWidget*) {
             wmctrl({QStringLiteral("-s"), QStringLiteral("1")});
         },
         [](QWidget*) {
             wmctrl({QStringLiteral("-s"), QStringLiteral("0")});
         }},
    };
    if (!windowManager().switcherGivesTheKeysDuringItsGrab)
        std::erase_if(ways, [](const WayBack& way) { return way.name == kLetGoAsActivated; });
    if (const char* key = windowManager().showDesktopKey) {
        const QString pressed = QString::fromLatin1(key);
        ways.push_back({"the window manager's show-desktop key, twice", false,
                        [pressed](QWidget*) {
                            pressKeys({pressed});
                            (void)QTest::qWaitFor([] { return desktopShown(); }, 5000);
                        },
                        [pressed](QWidget*) { pressKeys({pressed}); }, false,
                        !windowManager().desktopTakesTheKeys});
    }
    // A switch the coach let go by Escape, switching nothing, before the program is left: what
    // the window manager passes on the way back is no pick of the switcher's.
    if (!windowManager().switcherLetGoByEscape) return ways;
    for (const char* after : {"desktop shown and hidden", "another desktop and back"}) {
        WayBack way = *std::find_if(ways.begin(), ways.end(),
                                    [after](const WayBack& way) { return way.name == after; });
        way.name = std::string("Alt+Tab let go by Escape, then ") + after;
        way.leave = [leave = way.leave](QWidget* main) {
            switchLetGoByEscape();
            (void)settled();
            leave(main);
        };
        ways.push_back(std::move(way));
    }
    return ways;
}

// Leaves the program that way; false when it was not left (on a way where the window manager
// leaves the keys in the program: when it lost them).
bool leave(const WayBack& way, QWidget* main) {
    way.leave(main);
    if (way.keysStay) // as the window manager leaves them: the program stays active
        return afterXEvents() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!way.minimises) return programLeft();
    // A window of its own (help) may keep the program active.
    return QTest::qWaitFor([main] { return main->isMinimized(); }, 5000) && settled();
}

// Left and come back to by any way, the program gives the keyboard back to the window that
// had it: the small window that was active, else the main window (the window manager
// activates the main window by itself, never a tool window, and the small windows it shows
// again take none). Also with help open, which the window manager gives the keyboard to
// while the main window is minimised: a key pressed there (the Alt of Alt+Tab) is no choice
// of the coach's among the drawing's windows. Every way is taken several times, also with
// a core busy, so that a hand-back that races the window manager's own activation shows
// (once each and quiet in a quiet run). One test for each window of the table below, so that
// they run side by side.
constexpr int kRestoredWindows = 8;
class RestoringTheProgram : public SmallWindowsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RestoringTheProgram, GivesTheKeyboardBackToTheWindowThatHadIt) {
    const struct {
        const char* title;
        std::function<void()> open;
        bool minimisedWithTheProgram; // the help and feedback windows are minimised alone
        bool helpOpen = false;        // help is open behind it
    } windows[] = {
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }, true},
        {"Preferences", [this] { w->_EditPreferences_Action(); }, true},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }, true},
        {"Edit Formations", [this] { w->_EditFormations_Action(); }, true},
        {"Help", [] { showHelpWindow(); }, false},
        {"Bug Report", [] { showBugReportForm(); }, false},
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }, true, true},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }, true, true},
    };
    std::unique_ptr<OtherProgram> other;
    const std::vector<WayBack> ways = waysBack(other);
    static_assert(std::extent_v<decltype(windows)> == kRestoredWindows);
    const auto& row = windows[GetParam()];
    SCOPED_TRACE(std::string(row.title) + (row.helpOpen ? ", help open" : ""));
    if (row.helpOpen) {
        showHelpWindow();
        QWidget* help = shownActive("Help");
        ASSERT_NE(help, nullptr);
        help->move(700, 60); // clear of the main window's title bar
        // The small windows are opened from the main window, in front of which they stay.
        activateFromTaskbar(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
    }
    for (const bool smallHadIt : {true, false}) {
        row.open();
        QWidget* window = shownActive(row.title);
        ASSERT_NE(window, nullptr) << row.title << " came up active";
        QWidget* had = window;
        if (!smallHadIt) {
            activateFromTaskbar(w);
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
            w->Canvas1()->setFocus();
            had = w;
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (const WayBack& way : ways) {
            if (way.minimises && smallHadIt && !row.minimisedWithTheProgram) continue;
            if (way.inHelp && !row.helpOpen) continue;
            for (const bool loaded :
                 quietRun() ? std::vector<bool>{false} : std::vector<bool>{false, true, true}) {
                SCOPED_TRACE(std::string(row.title) + (smallHadIt ? " active" : ", main active") +
                             ", " + way.name + (loaded ? ", loaded" : ""));
                ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(had); }, 3000))
                    << "had the keyboard before";
                std::optional<BusyCore> busy;
                if (loaded) busy.emplace();
                ASSERT_TRUE(leave(way, w)) << "left; " << keysOnX();
                way.comeBack(w);
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return QApplication::activeWindow() == had && !w->isMinimized(); }, 5000))
                    << "the keyboard is back";
                EXPECT_TRUE(settled()); // a later activation by the window manager came by now
                busy.reset();
                EXPECT_EQ(QApplication::activeWindow(), had) << "the keyboard stays";
                EXPECT_TRUE(aKeyReaches(focus))
                    << "a key reached " << focus->objectName().toStdString() << "; " << keysOnX()
                    << "; Qt's focus "
                    << (QApplication::focusWidget()
                            ? QApplication::focusWidget()->objectName().toStdString()
                            : std::string("none"));
                if (QApplication::activeWindow() != had) had->activateWindow();
                other.reset(); // left open by a way that comes back from it
            }
        }
        window->close();
        QTest::qWait(50);
    }
}

INSTANTIATE_TEST_SUITE_P(BusyCores, RestoringTheProgram, ::testing::Range(0, kRestoredWindows));

// Custom Font Size has the keys; the coach goes to another program by the window switcher,
// which there gives that program the keys during its grab (metacity, mutter: the program hears
// of no ungrab), and comes back by the taskbar; then away by a click, and back by the switcher
// onto the drawing: a switch that began in another program, so a way back, and the keys are
// back in Custom Font Size. Quiet and with a core busy. Under openbox, and as
// "metacity:..." under metacity (see tests/CMakeLists.txt for mutter).
TEST_F(SmallWindowsTest, ASwitchFromAnotherProgramStaysAWayBackAfterATripBySwitching) {
    w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
    QWidget* custom = shownActive("Custom Font Size");
    ASSERT_NE(custom, nullptr);
    QLineEdit* field = Window3::existing()->EditField1();
    std::unique_ptr<OtherProgram> other;
    const std::vector<WayBack> ways = waysBack(other);
    const auto way = std::find_if(ways.begin(), ways.end(), [](const WayBack& way) {
        return std::string(way.name).find("an Alt+Tab trip") == 0;
    });
    ASSERT_NE(way, ways.end());
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "quiet");
        ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 3000));
        std::optional<BusyCore> busy;
        if (loaded) busy.emplace();
        ASSERT_TRUE(leave(*way, w)) << "left; " << keysOnX();
        way->comeBack(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 5000))
            << "the keys are back in Custom Font Size";
        EXPECT_TRUE(settled()); // a later activation by the window manager came by now
        busy.reset();
        EXPECT_TRUE(isActive(custom)) << "and stay there";
        field->clear();
        typeText(QStringLiteral("9"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == QStringLiteral("9"); }, 3000))
            << "typed into the size";
        field->clear();
        other.reset();
        if (!isActive(custom)) custom->activateWindow();
    }
}

// The coach switches from Custom Font Size to the drawing with the window manager's window
// switcher, Alt let go at once or held while the switcher shows, also after a visit to another
// program and back as a taskbar brings it (metacity's switcher then takes the X focus to
// itself while it shows), also with Tab twice past another program's window onto the drawing
// (the switcher may give that program the keys on the way): the drawing is picked. Left and
// come back to by any way, the keys are in the drawing, and a digit typed reaches no size
// field. Under openbox, and as "<wm>:..." under the others.
const struct {
    const char* name;
    const char* held;                // seconds Alt is held after the last Tab
    bool visitedElsewhere = false;   // another program had the keys, then the taskbar came back
    bool pastAnotherProgram = false; // back the last time by Custom Font Size's own entry, the
                                     // other program staying up: the switcher's order is Custom
                                     // Font Size, the other program, the drawing; Tab twice
} kSwitches[] = {{"Alt+Tab", "0.05"},
                 {"Alt held 0.6 s", "0.6"},
                 {"Alt+Tab after a visit to another program", "0.05", true},
                 {"Alt held, Tab twice past another program", "0.3", true, true}};

class SwitchingToTheDrawing : public SmallWindowsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchingToTheDrawing, PicksItForEveryWayBack) {
    const auto& how = kSwitches[GetParam()];
    SCOPED_TRACE(how.name);
    if (how.pastAnotherProgram && !windowManager().switcherByLastUse)
        GTEST_SKIP() << "the switcher's order here does not put the drawing two Tabs on";
    w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
    QWidget* custom = shownActive("Custom Font Size");
    ASSERT_NE(custom, nullptr);
    QLineEdit* field = Window3::existing()->EditField1();
    std::unique_ptr<OtherProgram> other;
    std::vector<WayBack> ways = waysBack(other);
    std::erase_if(ways, [](const WayBack& way) { return way.name == kLetGoAsActivated; });
    for (WayBack& way : ways)
        if (way.name == std::string("Alt+Tab")) // from another program's window: xfwm4 does
            way = {"Alt+Tab from another program", false, // not switch from none
                   [&](QWidget*) { other = std::make_unique<OtherProgram>(); },
                   [](QWidget*) { switchWindows("0.05"); }};
    for (const WayBack& way : ways) {
        if (way.inHelp) continue;
        SCOPED_TRACE(std::string("back by ") + way.name);
        ASSERT_TRUE(keysGivenTo(custom)) << keysOnX();
        if (how.visitedElsewhere) {
            other = std::make_unique<OtherProgram>();
            for (const bool byClick : {false, true}) {
                if (byClick) clickOtherProgram();
                ASSERT_TRUE(programLeft());
                activateFromTaskbar(byClick && how.pastAnotherProgram ? custom : w);
                ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 5000))
                    << "the taskbar brought back Custom Font Size";
                EXPECT_TRUE(settled());
            }
            if (!how.pastAnotherProgram) {
                other.reset(); // so that the switcher's next window is the drawing
                EXPECT_TRUE(settled());
                ASSERT_TRUE(isActive(custom));
            }
        }
        EventCount activated{QEvent::WindowActivate}; // however briefly
        w->installEventFilter(&activated);
        switchWindows(how.held, how.pastAnotherProgram ? 2 : 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return activated.count > 0; }, 3000))
            << "the switcher gave the drawing the keys; " << keysOnX();
        w->removeEventFilter(&activated);
        EXPECT_TRUE(settled());
        EXPECT_EQ(QApplication::activeWindow(), w) << "and the drawing keeps them";
        if (how.pastAnotherProgram) { // the ways back open one of their own
            other.reset();
            EXPECT_TRUE(settled());
            EXPECT_EQ(QApplication::activeWindow(), w) << "its window closed behind";
        }
        ASSERT_TRUE(leave(way, w)) << "left; " << keysOnX();
        way.comeBack(w);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return QApplication::activeWindow() == w && !w->isMinimized(); }, 5000))
            << "back in the drawing";
        EXPECT_TRUE(settled());
        EXPECT_EQ(QApplication::activeWindow(), w) << "the keys stay in the drawing";
        field->clear();
        typeText(QStringLiteral("7"));
        EXPECT_TRUE(settled());
        EXPECT_EQ(field->text(), QString()) << "typed into the size";
        other.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothHolds, SwitchingToTheDrawing,
                         ::testing::Range(0, int(std::size(kSwitches))));

// The window's frame where the X server has it (Qt's idea of it can lag behind after the
// window manager restored the window).
QRect frameOnXOrQt(QWidget* window) {
    return frameOnX(window).value_or(window->frameGeometry());
}

// A click on the window's title bar where no other of these windows covers it.
void clickTitleBar(QWidget* window, const std::vector<QWidget*>& others) {
    // Where it stays: openbox animates a window it restores from minimised.
    QRect frame = frameOnXOrQt(window);
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(50);
        const QRect now = frameOnXOrQt(window);
        if (now == frame) break;
        frame = now;
    }
    const int y = frame.top() + (window->geometry().top() - window->frameGeometry().top()) / 2;
    std::vector<QRect> covers;
    for (QWidget* other : others)
        if (other != window) covers.push_back(frameOnXOrQt(other));
    for (int x = frame.left() + 30; x < frame.right() - 100; x += 20) {
        const QPoint spot(x, y);
        if (std::none_of(covers.begin(), covers.end(),
                         [&](const QRect& cover) { return cover.contains(spot); }))
            return clickAt(spot);
    }
    ADD_FAILURE() << "no title bar to click";
}

// After coming back by any way, a program window the coach picks through the window manager
// (its taskbar entry; the main window also by its title bar) takes the keyboard and keeps it;
// so does one picked to come back. The window that had the keyboard when the program was left: one
// that stays in front of the main window, the main window, a window of its own.
constexpr const char* kPickedAfter[] = {"Label Lists Editor", "Preferences", "main", "Help"};
class PickingAfterComingBack : public SmallWindowsTest,
                               public ::testing::WithParamInterface<int> {};

TEST_P(PickingAfterComingBack, TheWindowPickedKeepsTheKeyboard) {
    w->_EditPreferences_Action();
    QWidget* prefs = shownActive("Preferences");
    w->_EditLabelLists_Action();
    QWidget* lists = shownActive("Label Lists Editor");
    showHelpWindow();
    QWidget* help = shownActive("Help");
    ASSERT_TRUE(prefs && lists && help);
    // Below the main window's title bar.
    prefs->move(40, 420);
    lists->move(520, 560);
    help->move(700, 60);
    EXPECT_TRUE(settled());
    const std::vector<QWidget*> windows{w, prefs, lists, help};
    const char* title = kPickedAfter[GetParam()];
    SCOPED_TRACE(title);
    QWidget* had = title == std::string("main") ? w : shownWindow(QString::fromLatin1(title));
    ASSERT_NE(had, nullptr);
    const struct {
        const char* name;
        std::function<void(QWidget*)> pick;
        bool mainOnly;
    } picks[] = {
        {"taskbar entry",
         [](QWidget* window) {
             wmctrl({QStringLiteral("-i"), QStringLiteral("-a"), QString::number(window->winId())});
         },
         false},
        {"title bar", [&](QWidget* window) { clickTitleBar(window, windows); }, true},
    };
    std::unique_ptr<OtherProgram> other;
    std::vector<WayBack> ways = waysBack(other);
    ways.push_back(
        {"the pick", false, [&](QWidget*) { other = std::make_unique<OtherProgram>(); }, nullptr});
    for (const WayBack& way : ways) {
        // Help is not minimised with the program; Alt+Tab from it goes where openbox's order of
        // windows says.
        if ((way.minimises && had == help) ||
            std::string(way.name).find("Alt+Tab") != std::string::npos || way.inHelp)
            continue;
        for (QWidget* target : windows) {
            // Picking the main window to come back is coming back by its taskbar entry.
            if (target == had || (!way.comeBack && target == w)) continue;
            for (const auto& pick : picks) {
                if (pick.mainOnly && target != w) continue;
                SCOPED_TRACE(std::string("back by ") + way.name + ", " +
                             target->windowTitle().toStdString() + " picked by its " + pick.name);
                activateFromTaskbar(had); // the coach's pick
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return QApplication::activeWindow() == had; }, 3000))
                    << "had the keyboard before";
                ASSERT_TRUE(leave(way, w)) << "left; " << keysOnX();
                if (way.comeBack) {
                    way.comeBack(w);
                    // At the window that had the keyboard, unless the window manager gave it to
                    // help (it does after another program's window closes, when help had it
                    // more lately than the main window).
                    (void)QTest::qWaitFor(
                        [&] { return QApplication::activeWindow() == had && !w->isMinimized(); },
                        3000);
                    ASSERT_TRUE(QApplication::activeWindow() && !w->isMinimized()) << "back";
                }
                pick.pick(target);
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return QApplication::activeWindow() == target; }, 5000))
                    << "the picked window took the keyboard";
                EXPECT_TRUE(settled()); // a hand-back came by now
                EXPECT_EQ(QApplication::activeWindow(), target) << "and keeps it";
                other.reset();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PickingAfterComingBack,
                         ::testing::Range(0, int(std::size(kPickedAfter))));

// The coach who comes back with a click on the drawing finds the keyboard there, also when a
// small window had it when the program was left, whatever the order in which the press and
// the activation reach the program. Many times, half of them with a core busy, so that
// a race between the two shows; each round clicks the same spot, so that Qt takes a quick
// round's click for a double click's second, which comes back too.
constexpr const char* kClickedAway[] = {"Custom Font Size", "Preferences", "Label Lists Editor"};
class ClickingToComeBack : public SmallWindowsTest, public ::testing::WithParamInterface<int> {
protected:
    QWidget* small = nullptr;   // the row's small window, open and active
    std::optional<QPoint> spot; // where the drawing is clicked

    void SetUp() override {
        SmallWindowsTest::SetUp();
        if (HasFatalFailure()) return;
        small = openSmallWindow();
        ASSERT_NE(small, nullptr);
        spot = spotOnTheDrawing(small);
        ASSERT_TRUE(spot);
    }

    // Opens the row's small window; null when it did not come up active.
    QWidget* openSmallWindow() {
        const std::string title = kClickedAway[GetParam()];
        if (title == "Custom Font Size")
            w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
        else if (title == "Preferences")
            w->_EditPreferences_Action();
        else
            w->_EditLabelLists_Action();
        return shownActive(title.c_str());
    }

    // A point of the drawing that neither the small window nor the other program covers.
    std::optional<QPoint> spotOnTheDrawing(const QWidget* window) const {
        const QRect drawing(w->Canvas1()->mapToGlobal(QPoint(0, 0)), w->Canvas1()->size());
        for (const QPoint corner :
             {drawing.topLeft() + QPoint(20, 20), drawing.bottomLeft() + QPoint(20, -20),
              drawing.topRight() + QPoint(-20, 20)})
            if (!window->frameGeometry().contains(corner)) return corner;
        return std::nullopt;
    }

    // The small window has the keyboard, then the program is left for another one's window.
    void leaveFrom(std::optional<OtherProgram>& other) {
        ASSERT_TRUE(keysGivenTo(small)) << keysOnX();
        other.emplace();
        ASSERT_TRUE(programLeft());
    }

    void expectTheMainWindowKeepsTheKeyboard() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
        EXPECT_TRUE(settled());
        EXPECT_EQ(QApplication::activeWindow(), w)
            << "the keyboard stays with the main window; " << keysOnX();
    }
};

TEST_P(ClickingToComeBack, KeepsTheKeyboardOnTheMainWindow) {
    SCOPED_TRACE(kClickedAway[GetParam()]);
    for (int round = 0; round < 24; ++round) {
        const bool loaded = round % 2 == 1;
        SCOPED_TRACE(std::to_string(round) + (loaded ? ", loaded" : ", quiet"));
        std::optional<BusyCore> busy;
        if (loaded) busy.emplace();
        std::optional<OtherProgram> other;
        leaveFrom(other);
        if (HasFatalFailure()) return;
        clickAt(*spot);
        expectTheMainWindowKeepsTheKeyboard();
    }
}

// Both orders of the press and the activation, made sure: the window manager is held still while
// the test does what it does on a click (the clicked window focused, the press handed on), so
// what the program asks of it waits, as when it runs late on a loaded machine. The press may
// come before the program is active again, or after the hand-back has asked for the small
// window; either way the drawing keeps the keyboard once the window manager carries on.
class ClickingWithTheWindowManagerHeld : public ClickingToComeBack {};

TEST_P(ClickingWithTheWindowManagerHeld, EitherOrderOfPressAndActivationKeepsIt) {
    SCOPED_TRACE(kClickedAway[GetParam()]);
    // A press soon after the last one at the same spot comes as a double click's.
    EventCount presses{QEvent::MouseButtonPress, QEvent::MouseButtonDblClick};
    w->Canvas1()->installEventFilter(&presses);
    for (const bool pressFirst : {true, false, true, false}) {
        SCOPED_TRACE(pressFirst ? "press, then activation" : "activation, hand-back, then press");
        std::optional<OtherProgram> other;
        leaveFrom(other);
        if (HasFatalFailure()) return;
        HeldWindowManager wm;
        ASSERT_TRUE(wm.held()) << "the test runner names the window manager's PID";
        const auto press = [&] {
            const int before = presses.count;
            wm.click(w->winId(), w->mapFromGlobal(*spot), *spot);
            return QTest::qWaitFor([&] { return presses.count > before; }, 3000);
        };
        if (pressFirst) {
            ASSERT_TRUE(press()) << "the press reached the drawing";
            wm.focus(w->winId());
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
        } else {
            wm.focus(w->winId());
            ASSERT_TRUE(QTest::qWaitFor([&] { return wm.activationAsked(small->winId()); }, 3000))
                << "the main window's activation handed the keyboard back";
            ASSERT_TRUE(press()) << "the press reached the drawing";
            // Asked again with the press's time: a window manager strict about focus stealing
            // refuses a request without one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return wm.activationTime(w->winId()) != 0; }, 3000))
                << "the drawing asked for with the press's time";
        }
        wm.letGo();
        expectTheMainWindowKeepsTheKeyboard();
    }
}

INSTANTIATE_TEST_SUITE_P(BusyCores, ClickingToComeBack,
                         ::testing::Range(0, int(std::size(kClickedAway))));
INSTANTIATE_TEST_SUITE_P(EveryWindow, ClickingWithTheWindowManagerHeld,
                         ::testing::Range(0, int(std::size(kClickedAway))));

// Under xfwm4 (the runner's DRILLYARD_TEST_WM=xfwm4; CTest runs this suite so), which activates
// a window clicked before it hands the press on, and passes the keyboard among the program's
// windows as it hides them for the desktop. The test acts as a coach's hand does, with the
// program's event loop running meanwhile.
class Xfwm4HandBack : public SmallWindowsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runX(QStringLiteral("wmctrl"), {QStringLiteral("-m")})
                        .startsWith(QStringLiteral("Name: Xfwm4")))
            << "runs under xfwm4 (DRILLYARD_TEST_WM=xfwm4)";
        SmallWindowsTest::SetUp();
    }

    // Custom Font Size, open and active.
    QWidget* openCustomSize() {
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
        return shownActive("Custom Font Size");
    }

    // The program's own event loop for that long, each event handled as it comes (QTest's
    // waits handle them in batches, 10 ms apart, which hides the order they come in).
    static void liveFor(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Runs the X tool while the program goes on handling its events as they come.
    static void runMeanwhile(const QString& program, const QStringList& arguments) {
        QProcess p;
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        p.start(program, arguments);
        loop.exec();
    }
    // A click on that point, the pointer already there; the button held down a moment or
    // let go at once.
    static void clickMeanwhile(QPoint global, bool held) {
        runMeanwhile(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(global.x()),
                      QString::number(global.y())});
        liveFor(200);
        runMeanwhile(QStringLiteral("xdotool"),
                     held ? QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                                        QStringLiteral("sleep"), QStringLiteral("0.1"),
                                        QStringLiteral("mouseup"), QStringLiteral("1")}
                          : QStringList{QStringLiteral("click"), QStringLiteral("1")});
    }
};

// Coming back from another program by a click on the open grass of the drawing, away from
// Custom Font Size: the drawing keeps the keys, and a digit typed reaches no size field.
TEST_F(Xfwm4HandBack, AClickOnTheDrawingToComeBackKeepsTheKeysThere) {
    QWidget* custom = openCustomSize();
    ASSERT_NE(custom, nullptr);
    custom->move(700, 500);
    QTest::qWait(200);
    const QRect drawing(w->Canvas1()->mapToGlobal(QPoint(0, 0)), w->Canvas1()->size());
    const QPoint grass = drawing.topLeft() + QPoint(40, 40);
    ASSERT_FALSE(custom->frameGeometry().contains(grass));
    for (int round = 0; round < 12; ++round) {
        const bool loaded = round % 2 == 1, held = round % 4 >= 2;
        SCOPED_TRACE(std::to_string(round) + (loaded ? ", loaded" : ", quiet") +
                     (held ? ", held" : ", let go at once"));
        ASSERT_TRUE(keysGivenTo(custom)) << keysOnX();
        std::optional<BusyCore> busy;
        if (loaded) busy.emplace();
        std::optional<OtherProgram> other;
        other.emplace();
        ASSERT_TRUE(programLeft());
        clickMeanwhile(grass, held);
        liveFor(1500); // a hand-back would come by now
        busy.reset();
        EXPECT_EQ(QApplication::activeWindow(), w) << "the drawing keeps the keys";
        runMeanwhile(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("7")});
        liveFor(200);
        EXPECT_EQ(Window3::existing()->EditField1()->text(), QString()) << "typed into the size";
        Window3::existing()->EditField1()->clear();
    }
}

// Help open and used, then Custom Font Size picked again, then the desktop shown and hidden:
// the keys go back to Custom Font Size, never to the drawing. Several times, half of them
// with a core busy.
TEST_F(Xfwm4HandBack, ShowingTheDesktopWithHelpUsedGivesTheKeysBackToTheSmallWindow) {
    showHelpWindow();
    QWidget* help = shownActive("Help");
    ASSERT_NE(help, nullptr);
    help->move(700, 60);
    activateFromTaskbar(w);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
    QWidget* custom = openCustomSize();
    ASSERT_NE(custom, nullptr);
    for (int round = 0; round < 12; ++round) {
        const bool loaded = round % 2 == 1;
        SCOPED_TRACE(std::to_string(round) + (loaded ? ", loaded" : ", quiet"));
        activateFromTaskbar(help); // read
        ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(help); }, 3000));
        pressKeys({QStringLiteral("Down")});
        QTest::qWait(100);
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); // picked again
        ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 3000));
        std::optional<BusyCore> busy;
        if (loaded) busy.emplace();
        runMeanwhile(QStringLiteral("wmctrl"), {QStringLiteral("-k"), QStringLiteral("on")});
        liveFor(500);
        ASSERT_TRUE(programLeft());
        runMeanwhile(QStringLiteral("wmctrl"), {QStringLiteral("-k"), QStringLiteral("off")});
        liveFor(1500);
        busy.reset();
        EXPECT_NE(QApplication::activeWindow(), w) << "never the drawing's";
        EXPECT_TRUE(isActive(custom));
        QLineEdit* field = Window3::existing()->EditField1();
        field->clear();
        runMeanwhile(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("7")});
        liveFor(200);
        EXPECT_EQ(field->text(), QStringLiteral("7")) << "typed into the size";
        field->clear();
    }
}

// The window manager passes the keyboard from Custom Font Size to the main window by itself,
// played by hand with openbox held still. As it shows the desktop no more (kwin, which hid
// nothing, does so when there is no desktop window) the keys go back where show desktop found
// them; with no such change (xfwm4 passes it so on its way to hiding the windows) the
// program asks the window manager for nothing.
TEST_F(SmallWindowsTest, APassAsTheDesktopIsShownNoMoreGoesBackToTheWindowThatHadTheKeys) {
    w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
    QWidget* custom = shownActive("Custom Font Size");
    ASSERT_NE(custom, nullptr);
    for (const bool shownNoMore : {false, true}) {
        SCOPED_TRACE(shownNoMore ? "the desktop shown no more" : "no change of the desktop");
        ASSERT_TRUE(keysGivenTo(custom)) << keysOnX();
        HeldWindowManager wm;
        ASSERT_TRUE(wm.held()) << "the test runner names the window manager's PID";
        if (shownNoMore) { // a pager's requests, which the window manager takes once let go
            wmctrl({QStringLiteral("-k"), QStringLiteral("on")});
            wmctrl({QStringLiteral("-k"), QStringLiteral("off")});
        }
        wm.focus(w->winId());
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
        EXPECT_TRUE(afterXEvents()); // the program has answered the activation
        EXPECT_EQ(wm.activationAsked(custom->winId()), shownNoMore) << "Custom Font Size asked for";
        wm.letGo();
        if (!shownNoMore) { // openbox, let go, may move the keys as it sees fit
            EXPECT_TRUE(settled());
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(custom); }, 3000));
        EXPECT_TRUE(settled());
        EXPECT_TRUE(isActive(custom)) << "where show desktop found the keys";
    }
}

// Come back to by the taskbar, the program hands the keys back to the small window that had them;
// at once, with no key or press, the desktop is shown 1.5 s and hidden: the keys are back in the
// small window (kwin, with no desktop window, leaves them there as it shows the desktop, and
// passes them to the main window as it shows it no more). Quiet and with a core busy.
// Under openbox, and as "kwin:..." under kwin.
constexpr const char* kHandedBack[] = {"Custom Font Size", "Preferences"};
class ShowingTheDesktopAfterAHandBack : public SmallWindowsTest,
                                        public ::testing::WithParamInterface<int> {};

TEST_P(ShowingTheDesktopAfterAHandBack, GivesTheKeysBackToTheSmallWindow) {
    const std::string title = kHandedBack[GetParam()];
    SCOPED_TRACE(title);
    if (title == "Custom Font Size")
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
    else
        w->_EditPreferences_Action();
    QWidget* small = shownActive(title.c_str());
    ASSERT_NE(small, nullptr);
    QWidget* focus = QApplication::focusWidget();
    // As the X server has it: Qt counts a window active as soon as it asks for it.
    const auto smallHasTheKeys = [&] {
        return isActive(small) && !w->isMinimized() &&
               runX(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() ==
                   QString::number(small->winId());
    };
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "quiet");
        std::optional<OtherProgram> other(std::in_place);
        ASSERT_TRUE(programLeft());
        std::optional<BusyCore> busy;
        if (loaded) busy.emplace();
        activateFromTaskbar(w);
        ASSERT_TRUE(QTest::qWaitFor(smallHasTheKeys, 5000)) << "handed back";
        wmctrl({QStringLiteral("-k"), QStringLiteral("on")});
        QTest::qWait(1500);
        wmctrl({QStringLiteral("-k"), QStringLiteral("off")});
        EXPECT_TRUE(settled()); // the window manager's pass, and the program's answer
        EXPECT_TRUE(QTest::qWaitFor(smallHasTheKeys, 5000)) << "the keys are back";
        busy.reset();
        EXPECT_TRUE(aKeyReaches(focus)) << "a key reached " << focus->objectName().toStdString();
        other.reset();
        if (!isActive(small)) small->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(smallHasTheKeys, 5000));
    }
}

INSTANTIATE_TEST_SUITE_P(BusyCores, ShowingTheDesktopAfterAHandBack,
                         ::testing::Range(0, int(std::size(kHandedBack))));

// A later start hands the running copy a drawing while the coach is in another program, with
// a small window last active: the drawing opens, and the main window the hand-over brings
// forward takes the keyboard.
TEST_F(SmallWindowsTest, ADrawingHandedOverWhileAwayTakesTheKeyboard) {
    QTemporaryDir data;
    const EnvGuard dataHome("XDG_DATA_HOME", data.path().toUtf8());
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    std::optional<App> app(std::in_place, AppOptions{-1, {}});
    const auto end = qScopeGuard([&] {
        app.reset(); // ends the program: the main window goes with it
        w = nullptr;
    });
    app->w1hasopened = true; // the fixture opened the main window
    drawCanvasClass drawing;
    drawing.addObject(ObjectKind::cone, 300, 40, 12, 12);
    drawing.theDocument = data.filePath(QStringLiteral("Corners.dyx"));
    ASSERT_TRUE(saveFile(drawing));
    w->_EditLabelLists_Action();
    ASSERT_NE(shownActive("Label Lists Editor"), nullptr);
    OtherProgram other;
    ASSERT_TRUE(programLeft());

    std::atomic<int> claim{-1};
    std::thread later([&] { claim = int(claimDataFolder({drawing.theDocument})); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return claim >= 0; }, 10000)) << "the later start ended";
    EXPECT_EQ(claim, int(DataFolderClaim::HandedOver));
    EXPECT_EQ(w->Canvas1()->model().theDocument, drawing.theDocument);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000))
        << "the main window took the keyboard";
    EXPECT_TRUE(settled());
    EXPECT_EQ(QApplication::activeWindow(), w) << "and keeps it";
    if (claim < 0) releaseDataFolder();
    later.join();
    releaseDataFolder();
}

// After Custom... the keyboard goes back to the drawing as after a listed size: the arrows
// move the selected text box and leave its size alone.
TEST_F(SmallWindowsTest, AfterCustomSizeTheArrowsMoveTheSelection) {
    PopupMenu* sizes = w->PopupMenu1();
    drawCanvasClass& canvas = w->Canvas1()->model();
    sizes->setListIndex(sizes->findText(QStringLiteral("12")));
    w->addtextfrompalette(); // "Aa", selected
    ASSERT_EQ(canvas.objectCount(), 1);
    shapeClass& box = *canvas.objectList[1];
    for (const bool okay : {true, false}) {
        SCOPED_TRACE(okay ? "Okay" : "Cancel");
        const int size = okay ? 20 : box.fontsize;
        const int top = box.top;
        clickOn(sizes); // as the coach picks it: the popup takes the focus
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 3000));
        pressKeys({QStringLiteral("End"), QStringLiteral("Return")});
        ASSERT_NE(shownActive("Custom Font Size"), nullptr);
        if (okay) {
            typeText(QStringLiteral("20"));
            pressKeys({QStringLiteral("Return")});
        } else {
            clickOn(Window3::existing()->PushButton2());
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return !Window3::existing(); }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
        EXPECT_EQ(box.fontsize, size);
        pressKeys({QStringLiteral("Down")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.top == top + 1; }, 3000))
            << "moved one pixel down";
        EXPECT_EQ(box.fontsize, size) << "the size stays";
    }
}

// A window the coach chooses again from a menu while it is open comes forward with the
// keyboard, also from minimised: no key meant for it reaches the drawing.
TEST_F(SmallWindowsTest, AWindowChosenAgainComesForwardWithTheKeyboard) {
    drawCanvasClass& canvas = w->Canvas1()->model();
    const struct {
        const char* title;
        std::function<void()> choose;
        bool minimised; // chosen again from minimised, else from behind the main window
    } windows[] = {
        {"Help", [] { showHelpWindow(); }, true},
        {"Bug Report", [] { showBugReportForm(); }, true},
        {"Feature Request", [] { showFeatureRequestForm(); }, true},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }, false},
        {"Preferences", [this] { w->_EditPreferences_Action(); }, false},
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }, false},
    };
    for (const auto& row : windows) {
        SCOPED_TRACE(row.title);
        row.choose();
        QWidget* window = shownActive(row.title);
        ASSERT_NE(window, nullptr) << "came up active";
        if (row.minimised) {
            minimise(window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 3000));
        }
        canvas.emptyLists(kObjectListBit | kGroupListBit);
        canvas.addObject(ObjectKind::attacker, 100, 120, 10, 24);
        canvas.objectList[1]->selected = true;
        const int top = canvas.objectList[1]->top;
        activateFromTaskbar(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
        w->Canvas1()->setFocus();

        row.choose();
        EXPECT_EQ(shownActive(row.title), window) << "in front and active";
        EXPECT_FALSE(window->isMinimized());
        pressKeys({QStringLiteral("Delete"), QStringLiteral("Down")});
        EXPECT_TRUE(afterXEvents());
        EXPECT_EQ(canvas.objectCount(), 1) << "Delete left the drawing alone";
        EXPECT_EQ(canvas.objectList[1]->top, top) << "Down left the drawing alone";
        window->close();
        QTest::qWait(50);
    }
}

// The help and feedback windows and About are windows of their own: minimising one leaves
// the program up, and a maximised one goes behind the main window when that is activated.
TEST_F(SmallWindowsTest, HelpAndFeedbackWindowsAreMinimisedAndStackedByThemselves) {
    const struct {
        const char* title;
        std::function<void()> open;
    } windows[] = {
        {"Help", [] { showHelpWindow(); }},
        {"Bug Report", [] { showBugReportForm(); }},
        {"Feature Request", [] { showFeatureRequestForm(); }},
        {"AboutDrillyard", [] { bringForward(AboutDrillyard::instance()); }},
    };
    for (const auto& row : windows) {
        SCOPED_TRACE(row.title);
        row.open();
        QWidget* window = shownActive(row.title);
        ASSERT_NE(window, nullptr) << "came up active";

        minimise(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 3000));
        EXPECT_TRUE(settled());
        EXPECT_FALSE(w->isMinimized()) << "the main window stays up";

        activateFromTaskbar(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 3000));
        window->setWindowState(Qt::WindowMaximized); // the feature request form keeps its size
        EXPECT_TRUE(settled());
        activateFromTaskbar(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
        EXPECT_TRUE(settled());
        const QList<WId> order = stacking();
        EXPECT_LT(order.indexOf(window->winId()), order.indexOf(w->winId()))
            << "goes behind the main window";
        window->close();
    }
}

} // namespace small_windows_test

using namespace small_windows_test;
