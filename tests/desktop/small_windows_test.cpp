// Every small window of the program, opened as the program opens it under a real window
// manager (openbox on Xvfb): it comes up active with the keyboard in its first field, keys
// typed through the X server (xdotool) land there, and a click on the main window leaves it
// in front.
#include "desktop/DesktopFixture.h"
#include "platform/ui/QtUiServices.h"
#include "shapes/ShapeEditors.h"
#include "windows/Drawings.h"
#include "windows/EditMarkerListName.h"
#include "windows/HelpAndFeedback.h"
#include "windows/InputApprovalModal.h"
#include "windows/MarkerEdit.h"
#include "windows/NewFolder.h"
#include "windows/TeamDialogs.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace dy;

namespace {

// Runs an X tool on the test's display; its standard output.
QString runX(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Keys typed as the keyboard would: through the X server to the window it focuses.
void typeKeys(const QString& text) {
    runX(QStringLiteral("xdotool"),
         {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}
void pressKey(const QString& key) {
    runX(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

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
    runX(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(frame.left() + 40),
          QString::number(frame.top() + (window->geometry().top() - frame.top()) / 2),
          QStringLiteral("click"), QStringLiteral("1")});
}

QWidget* shownWindow(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == title) return top;
    return nullptr;
}

bool isActive(QWidget* window) {
    return QApplication::activeWindow() == window && QApplication::focusWidget() &&
           window->isAncestorOf(QApplication::focusWidget());
}

// Counts the key presses that reach what it watches.
class KeyCount : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

struct SmallWindow {
    const char* title;
    std::function<void()> open; // as the program opens it; a modal one returns once closed
    const char* firstField;     // the object name of the widget that takes the keys
    const char* typed;          // typed into it; null: a Shift press reaches it
};

class SmallWindowsTest : public dy::testing::DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000))
            << "the window manager activates the main window";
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
            typeKeys(typed);
            EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(field).contains(typed); }, 3000))
                << "typed into the field: " << textOf(field).toStdString();
        } else {
            KeyCount keys;
            field->installEventFilter(&keys);
            pressKey(QStringLiteral("shift"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return keys.presses > 0; }, 3000))
                << "a key reached the field";
            field->removeEventFilter(&keys);
        }
        // In front of the main window, and still after a click on the main window.
        const WId own = window->winId();
        const WId main = w->winId();
        clickTitleBarOf(w);
        QTest::qWait(100);
        const QList<WId> order = stacking();
        EXPECT_GT(order.indexOf(own), order.indexOf(main)) << "stays in front of the main window";
    }
};

TEST_F(SmallWindowsTest, CustomSizeTypedWithReturnIsAddedAndChosen) {
    PopupMenu* sizes = w->PopupMenu1();
    QTimer::singleShot(0, [&] { sizes->setListIndex(sizes->count() - 1); }); // "Custom..."
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Window3::existing() && isActive(Window3::existing()); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), Window3::existing()->EditField1());
    typeKeys(QStringLiteral("30"));
    pressKey(QStringLiteral("Return"));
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
        {"Help", [] { showHelpWindow(); }, "ListBox1", nullptr},
        {"Bug Report", [] { showBugReportForm(); }, "EditField2", "Saving"},
        {"Feature Request", [] { showFeatureRequestForm(); }, "EditField1", "Arrows"},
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

} // namespace
