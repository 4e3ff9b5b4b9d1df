#pragma once
// The group invariant of a drawing: every id an object carries has a record, every record
// has a carrier, record ids are unique and none is 0.
#include "canvas/drawCanvasClass.h"

#include <QSet>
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

} // namespace dy::test
