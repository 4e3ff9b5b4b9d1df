// The wheel over the side panels and Preferences, delivered as an event from the window
// system is (to the widget under the pointer, free to go on to its parents): a popup never
// chooses a row with it, focused or not, so the wheel places nothing and changes neither the
// drawing nor the preferences; a list scrolls its rows only while they can move; otherwise
// the window scrolls.
#include "DocumentFixture.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "windows/Preferences.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using namespace dy;
using dy::test::DocumentFixture;

namespace wheel_test {

class Wheel : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // A short window, as on a laptop: the content scrolls down.
        w->resize(1001, 450 + w->menuBar()->height());
        QApplication::processEvents();
        ASSERT_GT(bar()->maximum(), 100);

        canvas().addObject(ObjectKind::text, 100, 100, 120, 30);
        text().fontsize = 12;
        text().selected = true;
        w->PopupMenu1()->setCurrentIndex(w->PopupMenu1()->findText(QStringLiteral("12")));
        refill(w->PopupMenu3(), {"Reds", "Blues", "Greens"});
        refill(w->PopupMenu4(), {"Select Player", "Ann", "Bea"});
    }

    static void refill(PopupMenu* popup, std::initializer_list<const char*> rows) {
        popup->clear();
        for (const char* r : rows)
            popup->addItem(QString::fromLatin1(r));
        popup->setCurrentIndex(0);
    }
    QScrollBar* bar() const { return w->centralArea()->verticalScrollBar(); }
    shapeClass& text() { return *canvas().objectList[1]; }

    // Scrolls so that the control shows with room to scroll further down; answers where the
    // window now is.
    int showWithRoom(const QWidget* control) {
        const int top = control->mapTo(w->centralArea()->widget(), QPoint(0, 0)).y();
        bar()->setValue(qMax(0, qMin(bar()->maximum() - 40, top - 20)));
        QApplication::processEvents();
        return bar()->value();
    }
    // One notch of the wheel, down, over the control's middle.
    void wheelDownOver(const QWidget* control) {
        const QPoint at = control->mapTo(w, control->rect().center());
        QWidget* under = w->childAt(at);
        ASSERT_TRUE(under == control || control->isAncestorOf(under));
        const QPoint local = under->mapFrom(w, at);
        QWheelEvent e(QPointF(local), QPointF(under->mapToGlobal(local)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(under, &e);
    }
};

TEST_F(Wheel, OverASidePanelPopupFocusedOrNotTheWindowScrollsAndNothingIsChosen) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    refill(w->PopupMenu5(), {"Coaches", "Drills"});
    refill(w->PopupMenu6(), {"Select Item", "Rondo", "Scrimmage"});
    for (bool focused : {false, true}) {
        for (PopupMenu* popup : {w->PopupMenu1(), w->PopupMenu3(), w->PopupMenu4(), w->PopupMenu5(),
                                 w->PopupMenu6()}) {
            SCOPED_TRACE(popup->objectName().toStdString() + (focused ? " focused" : ""));
            if (focused) {
                popup->setFocus(Qt::MouseFocusReason); // as a click, then Escape, leave it
                ASSERT_TRUE(popup->hasFocus());
            } else {
                w->Canvas1()->setFocus();
            }
            const int row = popup->currentIndex();
            const int windowAt = showWithRoom(popup);
            wheelDownOver(popup);
            EXPECT_GT(bar()->value(), windowAt);
            EXPECT_EQ(popup->currentIndex(), row);
            EXPECT_EQ(popup->hasFocus(), focused); // the wheel gives no focus either
            EXPECT_EQ(canvas().objectCount(), 1);  // no label placed
            EXPECT_EQ(text().fontsize, 12);
        }
    }
}

// The Preferences popups are the same popups as the side panels' (the focused case is
// shown there): the wheel changes neither the preferences nor the open drawing.
TEST_F(Wheel, OverAPreferencesPopupNothingChanges) {
    canvas().addObject(ObjectKind::attacker, 200, 200, 10, 24);
    Preferences& p = Preferences::instance();
    p.show();
    ASSERT_TRUE(p.windowopen);
    const PreferenceValues before = PreferencesModule();
    const int pitch = canvas().fieldtype, scheme = canvas().fieldscheme;
    const bool changed = w->havedragged;
    int wheeled = 0;
    for (int page = 0; page < p.TabPanel1()->count(); ++page) {
        p.TabPanel1()->setCurrentIndex(page);
        for (PopupMenu* popup : {p.PopupMenu1(), p.PopupMenu3(), p.PopupMenu4(), p.PopupMenu2()}) {
            if (!popup->isVisible()) continue;
            SCOPED_TRACE(page);
            const int row = popup->currentIndex();
            const QPoint at = popup->rect().center();
            QWheelEvent e(QPointF(at), QPointF(popup->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&e);
            qApp->notify(popup, &e);
            EXPECT_EQ(popup->currentIndex(), row);
            EXPECT_FALSE(popup->hasFocus());
            ++wheeled;
        }
    }
    EXPECT_EQ(wheeled, 4);
    const PreferenceValues& now = PreferencesModule();
    EXPECT_EQ(now.preffieldtype, before.preffieldtype);
    EXPECT_EQ(now.prefieldscheme, before.prefieldscheme);
    EXPECT_EQ(now.prefPlayerTheme, before.prefPlayerTheme);
    EXPECT_EQ(now.prefFont, before.prefFont);
    EXPECT_EQ(canvas().fieldtype, pitch);
    EXPECT_EQ(canvas().fieldscheme, scheme);
    EXPECT_EQ(canvas().objectList[2]->width, 10); // no theme switch resized the player
    EXPECT_EQ(w->havedragged, changed);
    p.close();
}

TEST_F(Wheel, AListScrollsItsRowsOnlyWhileTheyCanMove) {
    Listbox* roster = w->ListBox1();
    roster->deleteAllRows();
    for (int i = 0; i < 3; ++i)
        roster->addRow({QStringLiteral("Player %1").arg(i), QStringLiteral("1")});
    const int windowAt = showWithRoom(roster);
    wheelDownOver(roster);
    EXPECT_GT(bar()->value(), windowAt);

    for (int i = 3; i < 60; ++i)
        roster->addRow({QStringLiteral("Player %1").arg(i), QStringLiteral("1")});
    const int windowNowAt = showWithRoom(roster);
    const int rowsAt = roster->verticalScrollBar()->value();
    wheelDownOver(roster);
    EXPECT_GT(roster->verticalScrollBar()->value(), rowsAt);
    EXPECT_EQ(bar()->value(), windowNowAt);
}

} // namespace wheel_test

using namespace wheel_test;
