// Putting an undo snapshot back on a canvas: what a restore replaces, what it keeps, and
// blocks that change nothing.
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Picture.h"
#include "shapes/ObjectKind.h"

#include <gtest/gtest.h>

using namespace dy;

namespace undo_restore_test {

struct RestoreTest : ::testing::Test {
    ScopedCanvas canvas;
    Picture surface{612, 791};

    void SetUp() override {
        PlainCanvasHost& host = canvas->plainHost();
        host.opened = true;
        host.visible = true;
        host.surface = &surface.graphics();
        canvas->fieldtype = 4;
        canvas->fieldscheme = 1;
        canvas->addObject(ObjectKind::cone, 10, 10, 12, 12);
        canvas->theDocument = QStringLiteral("/drills/corner.dyx");
    }
    // A snapshot of a drawing built by fill on a canvas of its own.
    static QByteArray snapshotOf(const std::function<void(drawCanvasClass&)>& fill) {
        drawCanvasClass source;
        fill(source);
        return doc::documentBytes(source);
    }
};

TEST_F(RestoreTest, BlocksThatDoNotReadChangeAndPaintNothing) {
    const QByteArray before = doc::documentBytes(*canvas);
    const QByteArray whole =
        snapshotOf([](drawCanvasClass& c) { c.addObject(ObjectKind::ball, 1, 1, 14, 14); });
    for (const QByteArray& block : {QByteArray(), QByteArray(""), whole.left(whole.size() - 1),
                                    QByteArray("not a drawing")}) {
        SCOPED_TRACE(block.toHex().left(40).constData());
        EXPECT_FALSE(canvas->loadUndo(block));
        EXPECT_EQ(doc::documentBytes(*canvas), before);
    }
    EXPECT_EQ(canvas->plainHost().surfaceChanges, 0);
}

TEST_F(RestoreTest, AnEmptySnapshotEmptiesTheDrawingAndKeepsWhatItDoesNotName) {
    canvas->inedit = true;
    // A pitch type outside the nine is recorded without a name: the canvas keeps its own.
    const QByteArray empty = snapshotOf([](drawCanvasClass& c) { c.fieldtype = 12; });
    ASSERT_TRUE(canvas->loadUndo(empty));
    EXPECT_EQ(canvas->objectCount(), 0);
    EXPECT_EQ(canvas->grouplist.ubound(), 0);
    ASSERT_EQ(canvas->markerlist.ubound(), 1); // never without a list: "Markers 1" in use
    EXPECT_EQ(canvas->markerlist[1]->givenname, QStringLiteral("Markers 1"));
    EXPECT_EQ(canvas->currentmarkerlist, 1);
    EXPECT_EQ(canvas->fieldtype, 4);
    EXPECT_EQ(canvas->fieldscheme, 1);
    EXPECT_FALSE(canvas->inedit);
    EXPECT_EQ(canvas->theDocument, QStringLiteral("/drills/corner.dyx"));
    EXPECT_EQ(canvas->plainHost().surfaceChanges, 1); // repainted once
}

} // namespace undo_restore_test

using namespace undo_restore_test;
