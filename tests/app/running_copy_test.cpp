// One running program per data folder: a second start hands its document to the running
// copy, which opens it in its main window, and ends without touching the database.
#include "ShellFixture.h"
#include "app/App.h"
#include "app/RunningCopy.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"

#include <QDir>
#include <QTest>
#include <atomic>
#include <thread>

using namespace dy;
using dy::testing::ShellTest;

namespace {

class RunningCopyTest : public ShellTest {
protected:
    ScopedCanvas canvas;

    void TearDown() override {
        releaseDataFolder();
        ShellTest::TearDown();
    }

    QString writeDocument(const QString& name) {
        drawCanvasClass source;
        source.addObject(ObjectKind::attacker, 100, 120, 10, 24);
        source.addObject(ObjectKind::cone, 300, 40, 12, 12);
        source.theDocument = home.filePath(name);
        EXPECT_TRUE(saveFile(source));
        return source.theDocument;
    }

    // The program's start, as a second process would run it (on a thread of its own, so that
    // the running copy's event loop goes on meanwhile); its exit status.
    int startAgain(const AppOptions& options) {
        std::atomic<int> status{-1};
        std::thread start([&] { status = startProgram(options); });
        (void)QTest::qWaitFor([&] { return status >= 0; }, 15000);
        start.join();
        return status;
    }
};

TEST_F(RunningCopyTest, ASecondStartHandsItsDocumentToTheRunningCopyAndEnds) {
    const QString path = writeDocument(QStringLiteral("Corner drill.dyx"));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1& w = Window1::instance();
    w.show();
    w.showMinimized();
    ASSERT_TRUE(w.isMinimized());

    EXPECT_EQ(startAgain(AppOptions{-1, {path}}), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 5000));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corner drill.dyx"));
    ASSERT_EQ(canvas->objectCount(), 2);
    EXPECT_EQ(canvas->objectList[1]->kindCode(), ObjectKind::attacker);
    EXPECT_EQ(canvas->objectList[2]->kindCode(), ObjectKind::cone);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(user->messages.isEmpty());
    // The second start opened no database: the data folder has none.
    EXPECT_FALSE(QFileInfo::exists(databasePath()));

    // A start without documents brings the window forward.
    w.showMinimized();
    EXPECT_EQ(startAgain(AppOptions{-1, {}}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isMinimized(); }, 5000));
    EXPECT_EQ(canvas->theDocument, path);
}

TEST_F(RunningCopyTest, ADocumentHandedOverDuringTheSplashWaitsForTheMainWindow) {
    const QString path = writeDocument(QStringLiteral("drill.dyx"));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    EXPECT_EQ(startAgain(AppOptions{-1, {path}}), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.heldDocuments(), QStringList{path});
    EXPECT_TRUE(canvas->theDocument.isEmpty());

    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1::instance().show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 5000));
    EXPECT_EQ(canvas->objectCount(), 2);
}

} // namespace
