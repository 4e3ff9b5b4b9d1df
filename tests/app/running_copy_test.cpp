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
using dy::test::ShellTest;

namespace running_copy_test {

class RunningCopyTest : public ShellTest {
protected:
    ScopedCanvas canvas;

    dy::test::EnvGuard runtime_{"XDG_RUNTIME_DIR"}, temp_{"TMPDIR"};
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

    // The running copy's main window, opened and on screen.
    static Window1& showMainWindow(App& app) {
        app.timer1 = std::make_unique<ReleaseSplashTimer>();
        Window1& w = Window1::instance();
        w.show();
        return w;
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
    // the running copy's event loop goes on meanwhile). It ends once its documents opened.
    class LaterStart {
    public:
        explicit LaterStart(const AppOptions& options)
            : thread_([this, options] { status_ = startProgram(options); }) {}
        // A start still waiting at the end hears the running copy go.
        ~LaterStart() {
            if (status(5000) < 0) releaseDataFolder();
            thread_.join();
        }
        // The exit status once it ended (waiting up to ms); -1 while it runs.
        int status(int ms = 15000) {
            (void)QTest::qWaitFor([this] { return status_ >= 0; }, ms);
            return status_;
        }

    private:
        std::atomic<int> status_{-1};
        std::thread thread_;
    };
    int startAgain(const AppOptions& options) { return LaterStart(options).status(); }
};

TEST_F(RunningCopyTest, ASecondStartHandsItsDocumentToTheRunningCopyAndEnds) {
    const QString path = writeDocument(QStringLiteral("Corner drill.dyx"));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    Window1& w = showMainWindow(app);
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
    LaterStart start(AppOptions{-1, {path}});
    // The copy takes the path once the start's confirmation arrives; the start waits on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.heldDocuments().isEmpty(); }, 5000));
    EXPECT_EQ(app.heldDocuments(), QStringList{path});
    EXPECT_TRUE(canvas->theDocument.isEmpty());
    EXPECT_EQ(start.status(200), -1);

    showMainWindow(app);
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 5000));
    EXPECT_EQ(canvas->objectCount(), 2);
    EXPECT_EQ(start.status(), 0);
}

// Two starts on one data folder whose runtime folders differ (or one has none): the second
// hands its document to the first.
TEST_F(RunningCopyTest, StartsWithDifferentRuntimeFoldersMeetAtTheDataFolder) {
    runtime_.set(QFile::encodeName(folder(QStringLiteral("run-a"), kOwnerOnly)));
    temp_.set(QFile::encodeName(folder(QStringLiteral("tmp"), kOwnerOnly)));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    showMainWindow(app);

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
    showMainWindow(app);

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
    Window1& w = showMainWindow(app);
    const QString earlier = home.filePath(QStringLiteral("earlier.dyx"));
    canvas->addObject(ObjectKind::ball, 5, 6, 14, 14);
    canvas->theDocument = earlier;
    for (int i = 0; i < 3; ++i)
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save

    QStringList onScreenAtOffer;
    std::unique_ptr<LaterStart> startFirst, startSecond, startThird;
    user->onModal = [&](const QString& name) {
        if (name != QLatin1String("SaveDoc")) return;
        onScreenAtOffer << canvas->theDocument;
        if (onScreenAtOffer.size() > 1) return;
        // While the first drawing's offer is asked.
        startThird = std::make_unique<LaterStart>(AppOptions{-1, {third}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.heldDocuments().size() == 2; }, 5000));
        EXPECT_EQ(app.heldDocuments(), QStringList({second, third}));
        EXPECT_EQ(canvas->theDocument, earlier);
        EXPECT_EQ(startFirst->status(0), -1); // each start waits for its own drawing
    };

    QDialog dialog(&w);
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&] {
        startFirst = std::make_unique<LaterStart>(AppOptions{-1, {first}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.heldDocuments().size() == 1; }, 5000));
        startSecond = std::make_unique<LaterStart>(AppOptions{-1, {second}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.heldDocuments().size() == 2; }, 5000));
        QTest::qWait(300);
        EXPECT_EQ(app.heldDocuments(), QStringList({first, second}));
        EXPECT_TRUE(user->modalsShown.isEmpty());
        EXPECT_EQ(canvas->theDocument, earlier);
        EXPECT_EQ(canvas->objectCount(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_EQ(startFirst->status(0), -1);
        dialog.accept();
    });
    dialog.exec();

    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == third; }, 5000));
    user->onModal = nullptr;
    EXPECT_EQ(onScreenAtOffer, QStringList({earlier, first, second}));
    EXPECT_EQ(user->modalsShown, QStringList(3, QStringLiteral("SaveDoc")));
    EXPECT_EQ(canvas->objectCount(), 2);
    EXPECT_TRUE(app.heldDocuments().isEmpty());
    for (const auto* start : {&startFirst, &startSecond, &startThird})
        EXPECT_EQ((*start)->status(), 0);
}

// A start whose drawing was not opened ends with failure: the coach cancelled the save
// offer, or the file cannot be read (the running copy says so).
TEST_F(RunningCopyTest, AStartWhoseDrawingIsNotOpenedEndsWithFailure) {
    const QString good = writeDocument(QStringLiteral("drill.dyx"));
    const QString damaged = home.filePath(QStringLiteral("damaged.dyx"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a drawing");
    }
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    showMainWindow(app);
    const struct Case {
        const char* name;
        QString path;
        int answer; // to the save offer
        int status;
    } cases[] = {
        {"the offer cancelled", good, 2, 1},
        {"an unreadable file", damaged, 3, 1},
        {"read", good, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        canvas->addObject(ObjectKind::ball, 5, 6, 14, 14); // worth the offer
        canvas->theDocument.clear();
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{c.answer, {}});
        EXPECT_EQ(startAgain(AppOptions{-1, {c.path}}), c.status);
        EXPECT_TRUE(user->allAnswersUsed());
        EXPECT_EQ(canvas->theDocument, c.status == 0 ? c.path : QString());
    }
}

// A start with several drawings hears of them all: the ones that opened stay open, and it
// ends with failure naming those that did not, as it was given them.
TEST_F(RunningCopyTest, AStartNamesTheDrawingsThatWereNotOpened) {
    const QString good = writeDocument(QStringLiteral("bravo.dyx"));
    const QString missing = home.filePath(QStringLiteral("missing.dyx"));
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
    App app(AppOptions{-1, {}});
    showMainWindow(app);
    std::atomic<int> claim{-1};
    QStringList notOpened;
    std::thread start([&] { claim = int(claimDataFolder({missing, good}, &notOpened)); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return claim >= 0; }, 15000));
    start.join();
    EXPECT_EQ(claim, int(DataFolderClaim::NotOpened));
    EXPECT_EQ(notOpened, QStringList{missing});
    EXPECT_EQ(canvas->theDocument, good);
    EXPECT_EQ(notOpenedMessage({QStringLiteral("missing.dyx"), QStringLiteral("old drill.dy")}),
              QStringLiteral("Drillyard did not open \"missing.dyx\", \"old drill.dy\"."));
    EXPECT_EQ(notOpenedMessage({}), QStringLiteral("Drillyard did not open the drawings."));
}

// A drawing handed over while the coach quits (the close's save offer is up) is held; when
// the program then ends, the start ends with failure naming it, and nothing of it was read.
// A copy that goes without a word (killed) leaves the start naming all it handed over.
TEST_F(RunningCopyTest, ADrawingHandedOverWhileTheProgramQuitsIsReportedUnopened) {
    const QString path = writeDocument(QStringLiteral("drill.dyx"));
    for (const bool withoutAWord : {false, true}) {
        SCOPED_TRACE(withoutAWord ? "gone without a word" : "quit");
        ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
        std::atomic<int> claim{-1};
        QStringList notOpened;
        std::thread start;
        {
            App app(AppOptions{-1, {}});
            Window1& w = showMainWindow(app);
            canvas->addObject(ObjectKind::ball, 5, 6, 14, 14);
            user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save, quit
            user->onModal = [&](const QString&) {
                start = std::thread([&] { claim = int(claimDataFolder({path}, &notOpened)); });
                EXPECT_TRUE(QTest::qWaitFor([&] { return !app.heldDocuments().isEmpty(); }, 5000));
                QTest::qWait(200);
                EXPECT_EQ(claim, -1);
            };
            w.close();
            user->onModal = nullptr;
            ASSERT_TRUE(start.joinable());
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(app.heldDocuments(), QStringList{path});
            if (withoutAWord) releaseDataFolder();
        } // the run ends
        EXPECT_TRUE(QTest::qWaitFor([&] { return claim >= 0; }, 15000));
        start.join();
        releaseDataFolder();
        EXPECT_EQ(claim, int(DataFolderClaim::NotOpened));
        EXPECT_EQ(notOpened, QStringList{path});
        EXPECT_TRUE(canvas->theDocument.isEmpty());
        EXPECT_EQ(canvas->objectCount(), 0); // emptied by the close; the drawing was never read
    }
}

} // namespace running_copy_test

using namespace running_copy_test;
