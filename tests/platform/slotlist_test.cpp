#include "platform/SlotList.h"

#include <gtest/gtest.h>

using namespace dy;

TEST(SlotList, KeepsSlotZeroAndCountsFromOne) {
    SlotList<int> l;
    EXPECT_EQ(l.ubound(), 0);
    l.append(10);
    l.append(30);
    l.insert(2, 20);
    ASSERT_EQ(l.ubound(), 3);
    EXPECT_EQ(l[1], 10);
    EXPECT_EQ(l[2], 20);
    EXPECT_EQ(l[3], 30);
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
    EXPECT_THROW(l.insert(3, 5), OutOfBoundsException);
    try {
        l[5];
    } catch (const Failure& f) {
        EXPECT_EQ(failureMessage("FileSave", f.kind()), "FileSave Out Of Bounds");
    }
}
