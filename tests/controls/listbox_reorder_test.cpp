// Reordering a list box's rows by dragging: where a drop beyond the list lands, and the
// list scrolling while the drag is held at its edge.
#include "controls/Listbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace dy;

namespace listbox_reorder_test {

class ListboxReorder : public ::testing::Test {
protected:
    Listbox list;
    QList<int> raised;

    void SetUp() override {
        list.setDefaultRowHeight(18);
        list.resize(160, 100); // five rows and a bit in view
        for (int i = 0; i < 20; ++i)
            list.addRow({QStringLiteral("row %1").arg(i)});
        list.setDragReorderRows(true);
        list.bindEvent("DragReorderRows", [this](EventArgs& a) {
            raised << a.row;
            return false;
        });
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.scrollToBottom();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QWidget* v = list.viewport();
        QMouseEvent e(type, at, v->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }
    // Presses on the last row and drags it to y (viewport coordinates).
    void dragLastRowTo(int y) {
        const QPoint from = list.visualRect(list.model()->index(19, 0)).center();
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, from - QPoint(0, 20), Qt::LeftButton);
        mouse(QEvent::MouseMove, QPoint(from.x(), y), Qt::LeftButton);
    }
};

TEST_F(ListboxReorder, DropRows) {
    const int below = list.viewport()->height() + 30;
    EXPECT_EQ(list.reorderDropRow(-1), 0);
    EXPECT_EQ(list.reorderDropRow(-400), 0);
    EXPECT_EQ(list.reorderDropRow(below), 19);
    EXPECT_EQ(list.reorderDropRow(1), list.rowAt(1)); // the topmost row in view
    EXPECT_GT(list.rowAt(1), 0);
    Listbox empty;
    EXPECT_EQ(empty.reorderDropRow(-5), -1);
}

TEST_F(ListboxReorder, ARowDroppedAboveTheScrolledListGoesFirst) {
    dragLastRowTo(-6);
    mouse(QEvent::MouseButtonRelease, QPoint(20, -6), Qt::NoButton);
    EXPECT_EQ(raised, QList<int>{0});
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("row 19"));
    EXPECT_EQ(list.cell(1, 0), QStringLiteral("row 0"));
}

TEST_F(ListboxReorder, TheListScrollsWhileTheDragIsHeldAtAnEdge) {
    QScrollBar* bar = list.verticalScrollBar();
    const int bottom = bar->value();
    ASSERT_GT(bottom, 0);
    dragLastRowTo(-6);
    const int afterMove = bar->value();
    EXPECT_LT(afterMove, bottom);
    QTest::qWait(Listbox::kReorderScrollMs * 5);
    EXPECT_LT(bar->value(), afterMove); // still scrolling without a move
    // Back inside, the scrolling stops.
    mouse(QEvent::MouseMove, QPoint(20, 40), Qt::LeftButton);
    const int held = bar->value();
    QTest::qWait(Listbox::kReorderScrollMs * 4);
    EXPECT_EQ(bar->value(), held);
    mouse(QEvent::MouseButtonRelease, QPoint(20, 40), Qt::NoButton);
}

} // namespace listbox_reorder_test

using namespace listbox_reorder_test;
