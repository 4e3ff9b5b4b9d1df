// The splash, the About window and the working indicator.
#include "ShellFixture.h"
#include "app/AboutDrillyard.h"
#include "app/App.h"
#include "app/BarberPole.h"
#include "app/Splash.h"
#include "assets/Pictures.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowPlacement.h"
#include "platform/Placement.h"
#include "platform/ui/MenuBinder.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

using namespace dy;
using dy::test::ShellTest;

namespace windows_test {

// Counts visible top-level widgets whose runtime type name contains className. typeid().name() is
// implementation-defined and may be mangled, so this is a substring test rather than an exact
// match. A window that is closed but not yet deleted is hidden, so it does not count.
int windowsNamed(const char* className) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() &&
            QString::fromLatin1(typeid(*w).name()).contains(QString::fromLatin1(className)))
            ++n;
    return n;
}

// Saves a picture of a window when DRILLYARD_SNAPSHOTS names a folder (to look at it).
void snapshot(QWidget& w, const char* name) {
    // An unset or empty variable makes this do nothing, so ordinary runs write no files.
    const QString dir = qEnvironmentVariable("DRILLYARD_SNAPSHOTS");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Each test gets a fresh App on top of the shell fixture, and the App is dropped again before the
// fixture tears down.
class WindowsTest : public ShellTest {
protected:
    std::unique_ptr<App> app;
    void SetUp() override {
        ShellTest::SetUp();
        app = std::make_unique<App>();
        // timer1 is replaced right after the App is built, before any test calls into the App.
        app->timer1 = std::make_unique<ReleaseSplashTimer>();
    }
    void TearDown() override {
        // The App goes first so that its destruction still runs with the fixture in place.
        app.reset();
        ShellTest::TearDown();
    }
    // The tests that centre windows over the main window or read its frame need it shown.
    Window1& mainWindow() {
        Window1& w = Window1::instance();
        w.show();
        return w;
    }
};

} // namespace windows_test

using namespace windows_test;

// The resource folder is swapped only while the splash and its picture load. When
// DRILLYARD_SNAPSHOTS is set, the real folder is kept so the saved picture shows the artwork.
TEST_F(WindowsTest, TheSplashIsFixedCentredAndClosesItself) {
    // Run on its own (as CTest does), the splash finds no picture in an empty Resources
    // folder: it still shows, white, and closes.
    QTemporaryDir noPictures;
    // Kept so the real folder can be restored once the splash and picture are loaded, leaving
    // later tests unaffected.
    const QByteArray oldResources = qgetenv("DRILLYARD_RESOURCES");
    if (qEnvironmentVariableIsEmpty("DRILLYARD_SNAPSHOTS"))
        qputenv("DRILLYARD_RESOURCES", noPictures.path().toUtf8());
    Splash& splash = Splash::instance();
    // May be null in the empty folder; the pixel check below then expects white.
    const PicturePtr picture = x_splash2();
    qputenv("DRILLYARD_RESOURCES", oldResources);
    // Size, minimum and maximum all equal, so the window cannot be resized.
    EXPECT_EQ(splash.size(), QSize(477, 360));
    EXPECT_EQ(splash.minimumSize(), QSize(477, 360));
    EXPECT_EQ(splash.maximumSize(), QSize(477, 360));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Splash"));
    EXPECT_EQ(splash.StaticText1()->geometry(), QRect(10, 312, 237, 38));
    EXPECT_EQ(splash.StaticText1()->text().count(QLatin1Char('\n')), 2); // three lines

    // A 30 ms period keeps the test short. The elapsed time checked after exec() accepts anything
    // from 25 ms.
    splash.Timer1().setPeriod(30);
    QElapsedTimer clock;
    clock.start();
    // A zero-delay shot runs only once exec() has started the event loop, so by then the splash is
    // shown and placed.
    QTimer::singleShot(0, &splash, [&] {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // It is centred over the full screen rectangle taken from (0, 0), not over the available
        // area.
        EXPECT_EQ(splash.geometry().topLeft(),
                  centredOver(QRect(QPoint(0, 0), screen), QSize(477, 360)));
        const QImage shot = splash.grab().toImage();
        // One pixel at (200, 100) stands for the whole picture.
        const QColor expected =
            picture ? picture->composed().pixelColor(200, 100) : QColor(Qt::white);
        EXPECT_EQ(shot.pixelColor(200, 100), expected);
        snapshot(splash, "splash");
    });
    // Sent at 5 ms, well before the 30 ms period ends. The elapsed check below shows that exec()
    // did not return early because of the key.
    QTimer::singleShot(5, &splash,
                       [&] { QTest::keyClick(&splash, Qt::Key_Escape); }); // does not close it
    splash.exec(); // returns when the timer has closed it
    EXPECT_GE(clock.elapsed(), 25);
    // The splash is deleted later rather than at once. Processing the pending deletions lets
    // existing() report null.
    ShellTest::flushDeletes();
    EXPECT_EQ(Splash::existing(), nullptr);
}

// The three numbers are joined with dots without padding, so 10, 0 and 12 give "10.0.12".
TEST(AboutDrillyard, VersionText) {
    EXPECT_EQ(versionText(3, 1, 0), QStringLiteral("3.1.0"));
    EXPECT_EQ(versionText(10, 0, 12), QStringLiteral("10.0.12"));
}

TEST_F(WindowsTest, AboutOpensOnceCentredOverTheMainWindow) {
    Window1& main = mainWindow();
    main.move(100, 50);
    // The first choice of About creates the window.
    app->_AppleAboutDrillyard_Action();
    AboutDrillyard* about = AboutDrillyard::existing();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(315, 300));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("AboutDrillyard"));
    // After the main window moves to (100, 50), About's top-left is the 315 by 300 box centred
    // over the main window's framework geometry.
    EXPECT_EQ(about->geometry().topLeft(), centredOver(main.frameworkGeometry(), QSize(315, 300)));
    // Controls are looked up by name. StaticText8 must show the App's own three version numbers as
    // versionText formats them.
    EXPECT_EQ(static_cast<QLabel*>(about->control(QStringLiteral("StaticText8")))->text(),
              versionText(App::MajorVersion(), App::MinorVersion(), App::BugVersion()));
    EXPECT_EQ(static_cast<QLabel*>(about->control(QStringLiteral("StaticText7")))->text(),
              QStringLiteral("Zurare Drillyard"));
    EXPECT_EQ(about->control(QStringLiteral("StaticText12"))->geometry(), QRect(176, 210, 81, 14));
    EXPECT_EQ(about->control(QStringLiteral("Canvas1"))->geometry(), QRect(148, 56, 128, 128));
    snapshot(*about, "about");

    // Choosing About again shows the same window, not centred again.
    about->move(about->pos() + QPoint(7, 7));
    const QPoint moved = about->pos();
    // The window is moved by (7, 7) first, so any recentring on the second choice would show as a
    // changed position.
    app->_AppleAboutDrillyard_Action();
    EXPECT_EQ(AboutDrillyard::existing(), about);
    EXPECT_EQ(about->pos(), moved);
}

TEST_F(WindowsTest, AboutLinksOpenTheirPagesAndABackgroundClickCloses) {
    mainWindow();
    AboutDrillyard& about = AboutDrillyard::instance();
    QWidget* link = about.control(QStringLiteral("StaticText9"));
    ASSERT_NE(link, nullptr);
    // Pressed on the link, released far outside it: the page still opens.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-150, -200));
    QTest::mouseClick(about.control(QStringLiteral("StaticText12")), Qt::LeftButton);
    // Pages are recorded in the order opened: the StaticText9 link gives kMakerUrl, then the
    // StaticText12 click gives kFirmUrl. Neither click closes the window.
    EXPECT_EQ(user->urlsOpened, (QList<QUrl>{QUrl(QString::fromLatin1(AboutDrillyard::kMakerUrl)),
                                             QUrl(QString::fromLatin1(AboutDrillyard::kFirmUrl))}));
    EXPECT_TRUE(about.isVisible());

    // A click at (300, 10) lands on the window itself rather than a control and closes it.
    // Deletion is deferred, hence the flush before the null check.
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(300, 10)); // the backdrop
    ShellTest::flushDeletes();
    EXPECT_EQ(AboutDrillyard::existing(), nullptr);

    // The next one reads the main window's place afresh.
    Window1& main = Window1::instance();
    // The first About window is already gone, so a new one is created. Its position shows that the
    // main window's place is read at creation, not remembered.
    main.move(main.pos() + QPoint(40, 30));
    AboutDrillyard& again = AboutDrillyard::instance();
    EXPECT_EQ(again.geometry().topLeft(), centredOver(main.frameworkGeometry(), QSize(315, 300)));
}

TEST_F(WindowsTest, TheWorkingIndicator) {
    // Closing it when there is none creates nothing and leaves no window.
    BarberPole::closeIfOpen();
    EXPECT_EQ(BarberPole::existing(), nullptr);
    EXPECT_EQ(windowsNamed("BarberPole"), 0);

    BarberPole& pole = BarberPole::instance();
    EXPECT_TRUE(pole.isVisible());
    EXPECT_EQ(pole.size(), QSize(284, 81));
    EXPECT_EQ(pole.windowType(), Qt::Tool); // floating
    EXPECT_EQ(pole.StaticText1()->text(), QStringLiteral("Working..."));
    EXPECT_EQ(pole.StaticText1()->geometry(), QRect(92, 8, 100, 20));
    EXPECT_EQ(pole.ProgressBar1()->geometry(), QRect(38, 35, 208, 20));
    EXPECT_EQ(pole.ProgressBar1()->maximum(), 0); // indeterminate
    // instance() hands back the open pole rather than making a second.
    EXPECT_EQ(&BarberPole::instance(), &pole);
    snapshot(pole, "barberpole");
    // Waiting 50 ms lets the event loop run timers, so a self-closing pole would be caught here.
    QTest::qWait(50);
    EXPECT_TRUE(pole.isVisible()); // it never closes by itself

    BarberPole::closeIfOpen();
    EXPECT_EQ(BarberPole::existing(), nullptr); // gone at once, though deleted later
    // A fresh one straight after outlives the deletion of the closed one.
    QPointer<BarberPole> fresh = &BarberPole::instance();
    EXPECT_NE(fresh.data(), &pole);
    ShellTest::flushDeletes();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->StaticText1()->text(), QStringLiteral("Working..."));
    // Exactly one is visible, so the closed pole is no longer shown.
    EXPECT_EQ(windowsNamed("BarberPole"), 1);
    BarberPole::closeIfOpen();
    ShellTest::flushDeletes();
    EXPECT_EQ(windowsNamed("BarberPole"), 0);
}

TEST_F(WindowsTest, TheMainWindowIsOfTheRightSizeWithTheMenuBar) {
    Window1& w = mainWindow();
    // As large as the screen allows: the canvas + 34 high, at most 824; a smaller window
    // scrolls the layout.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected view size comes from the same helper, given 791, the screen's available area
    // and the scroll bar extent, so the check follows whatever screen it runs on.
    const QSize view = mainWindowViewSize(791, available, w.scrollBarExtent());
    EXPECT_EQ(w.centralArea()->size(), view);
    // The content keeps 1001 by 824 whatever the view size; the central area scrolls it when the
    // view is smaller.
    EXPECT_EQ(w.content()->size(), QSize(1001, 824));
    EXPECT_EQ(w.frameworkGeometry().size(), w.centralArea()->viewport()->size());
    snapshot(w, "main");
    // Menus are popped up only when snapshots are asked for. Each is shown at (0, 0) so grab() has
    // something to draw, then hidden before the next.
    if (!qEnvironmentVariableIsEmpty("DRILLYARD_SNAPSHOTS")) {
        for (const char* name : {"UntitledMenu14", "UntitledMenu8", "ObjectMenu", "ViewMenu",
                                 "TacticalMenu", "HelpMenu"}) {
            QMenu* menu = w.menuBinder().menu(QString::fromLatin1(name));
            menu->popup(QPoint(0, 0));
            snapshot(*menu, name);
            menu->hide();
        }
    }
}
