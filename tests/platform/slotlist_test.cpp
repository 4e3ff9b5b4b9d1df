/*
 * Tests SlotList, which numbers its elements from 1 to ubound and keeps a slot 0 of its own
 * outside that count. Indexes outside the allowed range throw OutOfBoundsException, and the
 * failure's kind turns into a readable message.
 */
#include "platform/SlotList.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace dy;

TEST(SlotList, KeepsSlotZeroAndCountsFromOne) {
    SlotList<int> l;
    EXPECT_EQ(l.ubound(), 0);
    l.append(10);
    l.append(30);
    // Inserting at 2 puts 20 there and moves 30 to 3. Inserting at ubound + 1 appends.
    l.insert(2, 20);
    ASSERT_EQ(l.ubound(), 3);
    EXPECT_EQ(l[1], 10);
    EXPECT_EQ(l[2], 20);
    EXPECT_EQ(l[3], 30);
    // Slot 0 was never written, so it reads as the default int.
    EXPECT_EQ(l[0], 0);
    l.remove(1);
    EXPECT_EQ(l[1], 20);
    EXPECT_EQ(l.indexOf(30), 2);
    l.clear();
    EXPECT_EQ(l.ubound(), 0);
}

TEST(SlotList, BadIndexThrowsOutOfBounds) {
    SlotList<int> l;
    l.append(1);
    EXPECT_THROW(l[2], OutOfBoundsException);
    EXPECT_THROW(l[-1], OutOfBoundsException);
    EXPECT_THROW(l.remove(0), OutOfBoundsException);
    // With ubound 1, the only valid insert places are 1 and 2.
    EXPECT_THROW(l.insert(3, 5), OutOfBoundsException);
    try {
        l[5];
    } catch (const Failure& f) {
        EXPECT_EQ(failureMessage("FileSave", f.kind()), "FileSave Out Of Bounds");
    }
}

// Every way of placing and taking elements keeps them numbered from 1 in order, and slot 0
// stays the list's own: read as empty, kept as written, emptied by clear, moved by swap.
TEST(SlotList, ElementsKeepTheirNumbersThroughEveryChange) {
    auto values = [](const SlotList<QString>& l) {
        QStringList out;
        for (int i = 1; i <= l.ubound(); ++i)
            out << l[i];
        return out.join(QLatin1Char(' '));
    };
    SlotList<QString> l;
    EXPECT_TRUE(l[0].isNull());
    for (const char* s : {"b", "d"})
        l.append(QString::fromLatin1(s));
    l.insert(1, QStringLiteral("a"));
    l.insert(3, QStringLiteral("c"));
    l.insert(5, QStringLiteral("e"));
    EXPECT_EQ(values(l), "a b c d e");
    EXPECT_EQ(l.take(2), "b");
    l.remove(4);
    EXPECT_EQ(values(l), "a c d");
    // Place i takes the element at old place list[i], so "a c d" becomes "d a c".
    l.reorder({3, 1, 2});
    EXPECT_EQ(values(l), "d a c");
    EXPECT_EQ(l.indexOf(QStringLiteral("c")), 3);
    QStringList iterated;
    for (const QString& s : l)
        iterated << s;
    EXPECT_EQ(iterated.join(QLatin1Char(' ')), "d a c");
    // A repeated index is rejected before anything moves, so the order stays as it was.
    EXPECT_THROW(l.reorder({1, 1, 2}), OutOfBoundsException);
    EXPECT_EQ(values(l), "d a c");

    l[0] = QStringLiteral("zero");
    SlotList<QString> other;
    other.append(QStringLiteral("x"));
    // Swap exchanges slot 0 along with the numbered elements.
    l.swap(other);
    EXPECT_EQ(values(l), "x");
    EXPECT_TRUE(l[0].isNull());
    EXPECT_EQ(other[0], "zero");
    EXPECT_EQ(values(other), "d a c");
    other.clear();
    EXPECT_EQ(other.ubound(), 0);
    EXPECT_TRUE(other[0].isNull());
    EXPECT_THROW(other[1], OutOfBoundsException);
}
