// The wheel over the side panels, delivered as an event from the window system is (to the
// widget under the pointer, free to go on to its parents): a popup
// chooses rows with it only while it has the keyboard focus, and a list scrolls its rows only
// while they can move; otherwise the window scrolls and the drawing stays as it was.
#include "DocumentFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

using namespace dy;
using dy::test::DocumentFixture;

namespace {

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

TEST_F(Wheel, OverAPopupWithoutFocusTheWindowScrollsAndTheDrawingStays) {
    for (PopupMenu* popup : {w->PopupMenu1(), w->PopupMenu3(), w->PopupMenu4()}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        const int row = popup->currentIndex();
        const int windowAt = showWithRoom(popup);
        wheelDownOver(popup);
        EXPECT_GT(bar()->value(), windowAt);
        EXPECT_EQ(popup->currentIndex(), row);
        EXPECT_FALSE(popup->hasFocus());
        EXPECT_EQ(canvas().objectCount(), 1);
        EXPECT_EQ(text().fontsize, 12);
    }
}

TEST_F(Wheel, APopupWithTheKeyboardFocusChoosesRows) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PopupMenu* sizes = w->PopupMenu1();
    sizes->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sizes->hasFocus());
    const int windowAt = showWithRoom(sizes);
    wheelDownOver(sizes);
    EXPECT_EQ(bar()->value(), windowAt);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("14"));
    EXPECT_EQ(text().fontsize, 14);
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

} // namespace
