// One running program per data folder: a second start hands its document to the running
// copy, which opens it in its main window when it is idle, and ends without touching the
// database; starts that disagree on the runtime folder meet all the same.
#include "ShellFixture.h"
#include "app/App.h"
#include "app/RunningCopy.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"
#include "support/EnvGuard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>
#include <unistd.h>

using namespace dy;
using dy::testing::ShellTest;

namespace {

class RunningCopyTest : public ShellTest {
protected:
    ScopedCanvas canvas;

    dy::testing::EnvGuard runtime_{"XDG_RUNTIME_DIR"}, temp_{"TMPDIR"};
    QTemporaryDir folders; // runtime and temporary folders of the test's own

    void TearDown() override {
        releaseDataFolder();
        ShellTest::TearDown();
    }
    // A folder in the test's own, with the given permissions.
    QString folder(const QString& name, QFile::Permissions permissions) {
        const QString path = folders.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_TRUE(QFile::setPermissions(path, permissions));
        return path;
    }
    static constexpr QFile::Permissions kOwnerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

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
    // The copy takes the path once the start's confirmation arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.heldDocuments().isEmpty(); }, 5000));
    EXPECT_EQ(app.heldDocuments(), QStringList{path});
    EXPECT_TRUE(canvas->theDocument.isEmpty());

    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1::instance().show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 5000));
    EXPECT_EQ(canvas->objectCount(), 2);
}

// Two starts on one data folder whose runtime folders differ (or one has none): the second
// hands its document to the first.
TEST_F(RunningCopyTest, StartsWithDifferentRuntimeFoldersMeetAtTheDataFolder) {
    runtime_.set(QFile::encodeName(folder(QStringLiteral("run-a"), kOwnerOnly)));
    temp_.set(QFile::encodeName(folder(QStringLiteral("tmp"), kOwnerOnly)));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1::instance().show();

    const struct Case {
        const char* name;
        QByteArray runtime; // null: none
    } cases[] = {
        {"another runtime folder", QFile::encodeName(folder(QStringLiteral("run-b"), kOwnerOnly))},
        {"no runtime folder", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeDocument(QString::fromLatin1(c.name) + QStringLiteral(".dyx"));
        if (c.runtime.isNull())
            runtime_.unset();
        else
            runtime_.set(c.runtime);
        canvas->emptyLists(); // an untitled empty drawing: no offer to answer
        canvas->theDocument.clear();
        EXPECT_EQ(startAgain(AppOptions{-1, {path}}), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 5000));
    }
    EXPECT_FALSE(QFileInfo::exists(databasePath()));
}

// The running copy found no folder of its own for its socket (the runtime folder and its
// folder in the temporary folder are open to others): it holds the data folder all the
// same, and a later start ends with status 1, without the database, and nothing opens.
TEST_F(RunningCopyTest, AStartThatCannotHandOverEndsWithoutTheDatabase) {
    const QFile::Permissions open = kOwnerOnly | QFile::ReadOther | QFile::ExeOther;
    const QString temp = folder(QStringLiteral("tmp"), kOwnerOnly);
    const QString own = folder(QStringLiteral("tmp/drillyard-%1").arg(::geteuid()), open);
    runtime_.set(QFile::encodeName(folder(QStringLiteral("run"), open)));
    temp_.set(QFile::encodeName(temp));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1::instance().show();

    const QString path = writeDocument(QStringLiteral("drill.dyx"));
    EXPECT_EQ(startAgain(AppOptions{-1, {path}}), 1);
    QTest::qWait(200);
    EXPECT_TRUE(canvas->theDocument.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(databasePath()));
    EXPECT_TRUE(QDir(own).isEmpty()); // no socket where others may enter
}

// Drawings handed over while a dialog is up, and while the save offer for an earlier one
// is asked, are not read until it closes; then they open one by one, in the order handed,
// each after its own offer.
TEST_F(RunningCopyTest, HandedOverDrawingsWaitForTheDialogAndOpenInOrder) {
    const QString first = writeDocument(QStringLiteral("first.dyx"));
    const QString second = writeDocument(QStringLiteral("second.dyx"));
    const QString third = writeDocument(QStringLiteral("third.dyx"));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    app.timer1 = std::make_unique<ReleaseSplashTimer>();
    Window1& w = Window1::instance();
    w.show();
    const QString earlier = home.filePath(QStringLiteral("earlier.dyx"));
    canvas->addObject(ObjectKind::ball, 5, 6, 14, 14);
    canvas->theDocument = earlier;
    for (int i = 0; i < 3; ++i)
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save

    QStringList onScreenAtOffer;
    user->onModal = [&](const QString& name) {
        if (name != QLatin1String("SaveDoc")) return;
        onScreenAtOffer << canvas->theDocument;
        if (onScreenAtOffer.size() > 1) return;
        // While the first drawing's offer is asked.
        EXPECT_EQ(startAgain(AppOptions{-1, {third}}), 0);
        QTest::qWait(300);
        EXPECT_EQ(app.heldDocuments(), QStringList({second, third}));
        EXPECT_EQ(canvas->theDocument, earlier);
    };

    QDialog dialog(&w);
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(startAgain(AppOptions{-1, {first}}), 0);
        EXPECT_EQ(startAgain(AppOptions{-1, {second}}), 0);
        QTest::qWait(300);
        EXPECT_EQ(app.heldDocuments(), QStringList({first, second}));
        EXPECT_TRUE(user->modalsShown.isEmpty());
        EXPECT_EQ(canvas->theDocument, earlier);
        EXPECT_EQ(canvas->objectCount(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.accept();
    });
    dialog.exec();

    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == third; }, 5000));
    user->onModal = nullptr;
    EXPECT_EQ(onScreenAtOffer, QStringList({earlier, first, second}));
    EXPECT_EQ(user->modalsShown, QStringList(3, QStringLiteral("SaveDoc")));
    EXPECT_EQ(canvas->objectCount(), 2);
    EXPECT_TRUE(app.heldDocuments().isEmpty());
}

} // namespace
