// Every small window closed every way a coach closes one, under a real window manager
// (openbox on Xvfb) with clicks and keys through the X server, while a button other than
// the window's default has the focus and so shows the default mark: by a click on another
// window and then a click on Okay or Cancel, by Return or Space on the focused button, by
// Escape, and by the title bar's close. The window goes, the mark never outlives its
// buttons, and the program keeps running with the keyboard on the drawing.
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/XTools.h"
#include "mainwindow/DrawingCanvas.h"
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
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <type_traits>

using namespace dy;
using namespace dy::test;

namespace window_closing_test {

enum class Way { ClickElsewhereThenDefault, ClickElsewhereThenOther, Return, Space, Escape, Close };

const char* nameOf(Way way) {
    switch (way) {
    case Way::ClickElsewhereThenDefault:
        return "a click elsewhere, then a click on the default";
    case Way::ClickElsewhereThenOther:
        return "a click elsewhere, then a click on the other";
    case Way::Return:
        return "Return on the other";
    case Way::Space:
        return "Space on the other";
    case Way::Escape:
        return "Escape";
    case Way::Close:
        return "the title bar's close";
    }
    return "";
}

struct ClosingWindow {
    const char* title;
    std::function<void()> open; // as the program opens it; a modal one returns once closed
    const char* typed;          // typed into its first field first, or null
    const char* own;            // the caption of its default button when that closes it
    const char* other;          // the caption of another button that closes it
};

QPushButton* buttonCaptioned(QWidget* window, const char* caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->text() == QLatin1String(caption)) return b;
    return nullptr;
}

class WindowClosing : public DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        realUser_ = installUiServices(std::make_shared<QtUiServices>());
        ASSERT_TRUE(activatedAsAsked(w)) << "the main window came up active";
    }
    void TearDown() override {
        installUiServices(realUser_);
        DesktopWindowTest::TearDown();
    }

    // Opens the window, lends the mark to its `other` button, closes it `way`; false when it
    // did not close.
    bool closeWith(const ClosingWindow& row, Way way) {
        bool acted = false;
        int ticks = 0;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* window = shownWindow(QString::fromLatin1(row.title));
            if (!window || QApplication::activeWindow() != window) return;
            if (ticks++ == 0) {
                if (row.typed) typeText(QString::fromLatin1(row.typed));
                return;
            }
            if (ticks < 10) return; // the typed keys arrive
            watch.stop();
            act(window, row, way);
            acted = true;
        });
        watch.start();
        row.open();
        return QTest::qWaitFor(
            [&] { return acted && !shownWindow(QString::fromLatin1(row.title)); }, 5000);
    }

    void act(QWidget* window, const ClosingWindow& row, Way way) {
        QPushButton* other = row.other ? buttonCaptioned(window, row.other) : nullptr;
        QPushButton* own = row.own ? buttonCaptioned(window, row.own) : nullptr;
        if (other) {
            other->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(other->isDefault()) << "the focused button shows the mark";
        }
        switch (way) {
        case Way::ClickElsewhereThenDefault:
        case Way::ClickElsewhereThenOther:
            clickOn(w->Canvas1());
            EXPECT_TRUE(settled());
            clickOn(way == Way::ClickElsewhereThenOther ? other : own);
            break;
        case Way::Return:
            pressKeys({QStringLiteral("Return")});
            break;
        case Way::Space:
            pressKeys({QStringLiteral("space")});
            break;
        case Way::Escape: {
            const QPointer<QWidget> open = window; // Escape may close and delete it
            pressKeys({QStringLiteral("Escape")});
            EXPECT_TRUE(settled()); // a window that Escape does not close, the title bar closes
            if (open && open->isVisible()) pressKeys({QStringLiteral("alt+F4")});
            break;
        }
        case Way::Close:
            pressKeys({QStringLiteral("alt+F4")});
            break;
        }
    }

    // Clears what a row left: the teams editor under New Team, a message box.
    void closeTheRest() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible() && !top->inherits("QMenu")) top->close();
        QTest::qWait(50);
        activateFromTaskbar(w);
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
    }

private:
    std::shared_ptr<UiServices> realUser_;
};

// One test for each window of the table below, so that they run side by side.
constexpr int kClosedWindows = 17;
class EverySmallWindow : public WindowClosing, public ::testing::WithParamInterface<int> {};

TEST_P(EverySmallWindow, ClosesEveryWayWhileAnotherButtonShowsTheMark) {
    ModalAnswer answer;
    const ClosingWindow windows[] = {
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }, "20", "Okay",
         "Cancel"},
        {"New List", [] { NewList::showWindow(); }, "Drills", "OK", "Cancel"},
        {"Edit List", [] { EditList::showFor(QStringLiteral("Coaches")); }, nullptr, "OK",
         "Cancel"},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }, nullptr, "Apply", "Cancel"},
        {"Player labels", [this] { w->_EditPlayerNames_Action(); }, nullptr, nullptr, "Close"},
        {"New Team",
         [this] {
             w->_EditPlayerNames_Action();
             askNewTeamName(Playerlist::existing());
         },
         "Reds", "Okay", "Cancel"},
        {"Change Markerlist Name", [] { askMarkerListName({}); }, "Cones", "Okay", "Cancel"},
        {"Edit Textblock", [&] { shapeEditors().showTextDialog(QStringLiteral("old"), answer); },
         "Overlap", "OK", "Cancel"},
        {"Input Modal", [] { askForInput(QStringLiteral("Topic name"), QPoint(200, 200)); },
         "Set pieces", "Okay", "Cancel"},
        {"Edit Marker",
         [&] {
             MarkerEdit box(QStringLiteral("7"), 1, answer);
             box.exec();
         },
         "9", "Okay", "Cancel"},
        {"Define New Folder", [] { showNewFolder(QStringLiteral("drawing")); }, "Corners", "Okay",
         "Cancel"},
        {"Edit Formations", [this] { w->_EditFormations_Action(); }, nullptr, nullptr, "Cancel"},
        {"Bug Report", [] { showBugReportForm(); }, nullptr, nullptr, "Cancel"},
        {"Feature Request", [] { showFeatureRequestForm(); }, nullptr, nullptr, "Cancel"},
        {"Drawings", [] { showDrawings(); }, nullptr, nullptr, "Cancel"},
        {"Preferences", [this] { w->_EditPreferences_Action(); }, nullptr, nullptr, nullptr},
        {"Help", [] { showHelpWindow(); }, nullptr, nullptr, nullptr},
    };
    static_assert(std::extent_v<decltype(windows)> == kClosedWindows);
    const ClosingWindow& row = windows[GetParam()];
    for (const Way way : {Way::ClickElsewhereThenDefault, Way::ClickElsewhereThenOther, Way::Return,
                          Way::Space, Way::Escape, Way::Close}) {
        const bool buttonWay = way != Way::Escape && way != Way::Close;
        if ((buttonWay && !row.other) || (way == Way::ClickElsewhereThenDefault && !row.own))
            continue;
        SCOPED_TRACE(std::string(row.title) + ", " + nameOf(way));
        EXPECT_TRUE(closeWith(row, way)) << "the window closed";
        closeTheRest();
        QTest::qWait(50); // deferred deletes
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EverySmallWindow, ::testing::Range(0, kClosedWindows));

// The way the crash was first seen, many times over: Custom..., a size typed (or none, and
// Tab to Okay), a click on the drawing, then a click on Okay.
TEST_F(WindowClosing, CustomSizeOkayClickedAfterAClickOnTheDrawing) {
    for (const bool tab : {false, true}) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE((tab ? "with Tab, try " : "try ") + std::to_string(i + 1));
            w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
            ASSERT_TRUE(QTest::qWaitFor(
                [] {
                    return Window3::existing() &&
                           QApplication::activeWindow() == Window3::existing();
                },
                3000));
            QPushButton* okay = Window3::existing()->PushButton1();
            if (tab)
                pressKeys({QStringLiteral("Tab")});
            else
                typeText(QStringLiteral("20"));
            clickOn(w->Canvas1());
            QTest::qWait(100);
            clickOn(okay);
            ASSERT_TRUE(QTest::qWaitFor([] { return !Window3::existing(); }, 3000));
            QTest::qWait(50);
        }
    }
}

} // namespace window_closing_test

using namespace window_closing_test;
