#pragma once
// The group invariants of a drawing: every id an object carries has a record, every record
// has a carrier, record ids are unique and none is 0; a record's box is its members' bounds.
#include "canvas/drawCanvasClass.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace dy::test {

inline ::testing::AssertionResult groupsConsistent(const drawCanvasClass& canvas) {
    QSet<double> carried, records;
    for (const ShapePtr& o : canvas.objectList)
        for (double id : o->grouplist)
            carried.insert(id);
    for (const GroupPtr& g : canvas.grouplist) {
        if (g->name == 0) return ::testing::AssertionFailure() << "a record with id 0";
        if (records.contains(g->name))
            return ::testing::AssertionFailure() << "two records with id " << g->name;
        records.insert(g->name);
    }
    for (double id : carried)
        if (!records.contains(id))
            return ::testing::AssertionFailure() << "id " << id << " has no record";
    for (double id : records)
        if (!carried.contains(id))
            return ::testing::AssertionFailure() << "record " << id << " has no member";
    return ::testing::AssertionSuccess();
}

// Every record's box is the bounding box of the objects that carry its id, at any depth.
inline ::testing::AssertionResult groupBoxesFit(const drawCanvasClass& canvas) {
    for (const GroupPtr& g : canvas.grouplist) {
        bool any = false;
        int l = 0, t = 0, r = 0, b = 0;
        for (const ShapePtr& o : canvas.objectList) {
            if (o->grouplist.indexOf(g->name) < 1) continue;
            const int ol = o->left, ot = o->top, orr = o->left + o->width, ob = o->top + o->height;
            l = any ? std::min(l, ol) : ol;
            t = any ? std::min(t, ot) : ot;
            r = any ? std::max(r, orr) : orr;
            b = any ? std::max(b, ob) : ob;
            any = true;
        }
        if (!any) continue;
        if (g->groupleft != l || g->grouptop != t || g->groupwidth != r - l ||
            g->groupheight != b - t)
            return ::testing::AssertionFailure()
                   << "record " << g->name << " box " << g->groupleft << "," << g->grouptop << " "
                   << g->groupwidth << "x" << g->groupheight << ", members " << l << "," << t << " "
                   << r - l << "x" << b - t;
    }
    return ::testing::AssertionSuccess();
}

} // namespace dy::test
