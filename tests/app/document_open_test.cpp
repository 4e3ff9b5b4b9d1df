// Documents handed over on the command line or by the desktop, read by the real document
// reader into the main window's canvas.
#include "ShellFixture.h"
#include "app/App.h"
#include "app/Splash.h"
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "controls/ControlCanvas.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <functional>

using namespace dy;
using dy::test::ShellTest;

namespace document_open_test {

// The splash's time in these tests: long enough for its first paint, after which the
// documents are read, to come before it closes on a loaded machine and a sanitizer build.
constexpr int kSplashMs = 1500;

class DocumentOpenTest : public ShellTest {
protected:
    ScopedCanvas canvas; // the program's canvas for the test; the main window shows it

    // Writes a drawing of two objects on the half field with the document writer.
    QString writeDocument(const QString& name) {
        drawCanvasClass source;
        source.fieldtype = 1;
        source.addObject(ObjectKind::attacker, 100, 120, 10, 24);
        source.addObject(ObjectKind::cone, 300, 40, 12, 12);
        source.theDocument = home.filePath(name);
        EXPECT_TRUE(saveFile(source));
        return source.theDocument;
    }

    // The main window as its Open leaves it, titled with an earlier document, with an
    // undo history and one object on the canvas bound to that document.
    Window1& openMainWindow(App& app) {
        app.timer1 = std::make_unique<ReleaseSplashTimer>();
        Window1& w = Window1::instance();
        w.show();
        w.UndoTimer1()->setEnabled(false); // no tick records behind the test's back
        EXPECT_TRUE(app.w1hasopened);
        w.undos.clear(); // the history the window opened with, replaced
        w.undos.append(QByteArray("snapshot 1"));
        w.undos.append(QByteArray("snapshot 2"));
        w.undocurrentposition = 2;
        return w;
    }
    void putEarlierDrawing(Window1& w) {
        canvas->addObject(ObjectKind::ball, 5, 6, 14, 14);
        canvas->fieldtype = 0;
        canvas->theDocument = home.filePath(QStringLiteral("earlier.dyx"));
        w.setWindowTitle(QStringLiteral("earlier.dyx"));
    }
};

TEST_F(DocumentOpenTest, ADocumentFromTheCommandLineReachesTheCanvasAndTitlesTheWindow) {
    const QString path = writeDocument(QStringLiteral("Corner drill.dyx"));
    App app(AppOptions{-1, {path}});
    Window1& w = openMainWindow(app);
    ASSERT_EQ(&w.Canvas1()->model(), &*canvas);
    // Held until the window is open, then read by the reader itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas->theDocument.isEmpty(); }, 2000));

    EXPECT_EQ(canvas->theDocument, path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corner drill.dyx"));
    ASSERT_EQ(canvas->objectCount(), 2);
    EXPECT_EQ(canvas->objectList[1]->kindCode(), ObjectKind::attacker);
    EXPECT_EQ(canvas->objectList[1]->left, 100);
    EXPECT_EQ(canvas->objectList[2]->kindCode(), ObjectKind::cone);
    EXPECT_EQ(canvas->fieldtype, 1);
    ASSERT_EQ(w.undos.ubound(), 1); // a fresh history from the drawing read
    EXPECT_EQ(w.undos[1], doc::documentBytes(*canvas));
    EXPECT_EQ(w.undocurrentposition, 1);
    EXPECT_TRUE(user->messages.isEmpty());
    EXPECT_TRUE(user->modalsShown.isEmpty()); // an empty drawing: no offer
}

// A start with the splash: the document is read while the splash shows, so the main window
// shows with the drawing painted, page outline and all.
TEST_F(DocumentOpenTest, WithTheSplashTheDocumentIsReadBeforeTheWindowShows) {
    const QString path = writeDocument(QStringLiteral("Corner drill.dyx"));
    struct Watch : QObject {
        drawCanvasClass* canvas;
        int objectsAtSplashClose = -1, objectsAtShow = -1;
        bool splashGoneAtShow = false;
        QString titleAtShow;
        QColor outlineAtShow;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Hide && dynamic_cast<Splash*>(o))
                objectsAtSplashClose = canvas->objectCount();
            auto* w = dynamic_cast<Window1*>(o);
            if (e->type() == QEvent::Show && w && objectsAtShow < 0) {
                objectsAtShow = canvas->objectCount();
                splashGoneAtShow = !Splash::existing() || !Splash::existing()->isVisible();
                titleAtShow = w->windowTitle();
                outlineAtShow = w->Canvas1()->backing().pixelColor(30, 30);
            }
            return false;
        }
    } watch;
    watch.canvas = &*canvas;
    qApp->installEventFilter(&watch);
    App app(AppOptions{kSplashMs, {path}});
    app.Event_Open(); // returns once the splash has closed and the main window shows
    qApp->removeEventFilter(&watch);

    EXPECT_EQ(watch.objectsAtSplashClose, 2);
    EXPECT_EQ(watch.objectsAtShow, 2);
    EXPECT_TRUE(watch.splashGoneAtShow);
    EXPECT_EQ(watch.titleAtShow, QStringLiteral("Corner drill.dyx"));
    EXPECT_EQ(watch.outlineAtShow, QColor(Qt::black));
    EXPECT_TRUE(app.heldDocuments().isEmpty());
    Window1& w = Window1::instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(canvas->fieldtype, 1); // the document's pitch, not the preferences'
    ASSERT_EQ(w.undos.ubound(), 1);
    EXPECT_EQ(w.undos[1], doc::documentBytes(*canvas));
    EXPECT_TRUE(user->messages.isEmpty());
}

// A question about a document handed over at start-up (the save offer, a damaged file's
// message) comes with the main window on screen and the splash gone; what needs no
// question is still read while the splash shows.
TEST_F(DocumentOpenTest, AQuestionAboutAStartUpDocumentComesWithTheMainWindowOnScreen) {
    const QString first = writeDocument(QStringLiteral("first.dyx"));
    const QString second = writeDocument(QStringLiteral("second.dyx"));
    const QString damaged = home.filePath(QStringLiteral("damaged.dyx"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a drawing");
    }
    struct Case {
        const char* name;
        QStringList documents;
        int objectsAtShow;      // read while the splash showed
        QString modal, message; // the question asked
        QString document;       // bound at the end
    } cases[] = {
        {"two documents: the offer for the second", {first, second}, 2, "SaveDoc", {}, second},
        {"a damaged document", {damaged}, 0, {}, kDamagedMessage, {}},
        {"a damaged one, then a good one", {damaged, first}, 0, {}, kDamagedMessage, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        canvas->theDocument.clear();
        user->messages.clear();
        user->modalsShown.clear();
        int asked = 0, askedOnScreen = 0, objectsAtShow = -1;
        const auto onScreen = [&](const QString&) {
            ++asked;
            const Window1* w = Window1::existing();
            const Splash* splash = Splash::existing();
            if (w && w->isVisible() && (!splash || !splash->isVisible())) ++askedOnScreen;
        };
        user->onModal = onScreen;
        user->onMessage = onScreen;
        if (!c.modal.isEmpty()) user->queueModal(c.modal, ModalAnswer{3, {}}); // Don't save
        struct Watch : QObject {
            drawCanvasClass* canvas;
            int* objects;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Show && dynamic_cast<Window1*>(o) && *objects < 0)
                    *objects = canvas->objectCount();
                return false;
            }
        } watch;
        watch.canvas = &*canvas;
        watch.objects = &objectsAtShow;
        qApp->installEventFilter(&watch);
        {
            App app(AppOptions{kSplashMs, c.documents});
            app.Event_Open();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return app.heldDocuments().isEmpty() && asked; }, 3000));
            QCoreApplication::processEvents();
        }
        qApp->removeEventFilter(&watch);
        user->onModal = nullptr;
        user->onMessage = nullptr;

        EXPECT_EQ(objectsAtShow, c.objectsAtShow);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(askedOnScreen, 1);
        EXPECT_EQ(user->modalsShown, c.modal.isEmpty() ? QStringList{} : QStringList{c.modal});
        EXPECT_EQ(user->messages, c.message.isEmpty()
                                      ? QStringList{}
                                      : QStringList{c.message + QLatin1Char('\n') + damaged});
        EXPECT_EQ(canvas->theDocument, c.document);
    }
}

TEST_F(DocumentOpenTest, ADesktopDocumentReplacesTheDrawingAfterTheOffer) {
    const QString path = writeDocument(QStringLiteral("drill.dyx"));
    App app;
    Window1& w = openMainWindow(app);
    putEarlierDrawing(w);
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save

    app.Event_OpenDocument(path);

    EXPECT_EQ(user->modalsShown, QStringList{"SaveDoc"});
    ASSERT_EQ(canvas->objectCount(), 2); // nothing of the earlier drawing remains
    EXPECT_EQ(canvas->objectList[1]->kindCode(), ObjectKind::attacker);
    EXPECT_EQ(canvas->theDocument, path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("drill.dyx"));
    ASSERT_EQ(w.undos.ubound(), 1);
    EXPECT_EQ(w.undos[1], doc::documentBytes(*canvas));
    EXPECT_EQ(w.undocurrentposition, 1);
}

TEST_F(DocumentOpenTest, AFileThatCannotBeReadLeavesEverythingWithOneMessage) {
    drawCanvasClass drill;
    drill.addObject(ObjectKind::text, 10, 10, 100, 20);
    drill.objectList[1]->text = QStringLiteral("Warm-up");
    const QByteArray whole = doc::documentBytes(drill);
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList messages;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 7), {kDamagedMessage}},
        {"not a drawing", QByteArray("PNG and then some bytes"), {kDamagedMessage}},
        {"empty file", QByteArray(), {kDamagedMessage}},
        {"missing file", QByteArray(), {kCouldNotOpenMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        user->messages.clear();
        user->modalsShown.clear();
        const QString path = home.filePath(QStringLiteral("bad.dyx"));
        QFile::remove(path);
        if (QString::fromUtf8(c.name) != QLatin1String("missing file")) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        App app;
        Window1& w = openMainWindow(app);
        putEarlierDrawing(w);
        const ShapePtr before = canvas->objectList[1];
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});

        app.Event_OpenDocument(path);

        // Each message names the file on a line of its own.
        QStringList expected;
        for (const QString& m : c.messages)
            expected << m + QLatin1Char('\n') + path;
        EXPECT_EQ(user->messages, expected);
        ASSERT_EQ(canvas->objectCount(), 1);
        EXPECT_EQ(canvas->objectList[1], before);
        EXPECT_EQ(canvas->fieldtype, 0);
        EXPECT_EQ(canvas->theDocument, home.filePath(QStringLiteral("earlier.dyx")));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("earlier.dyx"));
        EXPECT_EQ(w.undos.ubound(), 2); // Undo still reaches the earlier drawing
        EXPECT_EQ(w.undocurrentposition, 2);
    }
}

// While the program is busy a desktop document is held, nothing of it read; it opens, after
// its own offer, as soon as the program is idle again.
TEST_F(DocumentOpenTest, ADesktopDocumentWaitsWhileTheProgramIsBusy) {
    const QString path = writeDocument(QStringLiteral("drill.dyx"));
    using During = std::function<void()>;
    const struct Case {
        const char* name;
        std::function<void(Window1&, const During&)> busy;
    } cases[] = {
        {"a modal dialog",
         [](Window1& w, const During& during) {
             QDialog dialog(&w);
             dialog.setModal(true);
             dialog.show();
             during();
             dialog.hide();
         }},
        {"a menu",
         [](Window1& w, const During& during) {
             QMenu menu(&w);
             menu.addAction(QStringLiteral("Cut"));
             menu.popup(w.mapToGlobal(QPoint(20, 20)));
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
             during();
             menu.close();
         }},
        {"a press held on the canvas",
         [](Window1& w, const During& during) {
             QTest::mousePress(w.Canvas1(), Qt::LeftButton, {}, QPoint(400, 500));
             ASSERT_TRUE(w.Canvas1()->pressHeld());
             during();
             QTest::mouseRelease(w.Canvas1(), Qt::LeftButton, {}, QPoint(400, 500));
         }},
        {"a handler at work (its events let through)",
         [](Window1&, const During& during) { guarded("test", during); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->modalsShown.clear();
        App app;
        Window1& w = openMainWindow(app);
        putEarlierDrawing(w);
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}}); // Don't save

        c.busy(w, [&] {
            app.Event_OpenDocument(path);
            QTest::qWait(350); // the held document is tried again meanwhile
            EXPECT_EQ(app.heldDocuments(), QStringList{path});
            EXPECT_TRUE(user->modalsShown.isEmpty());
            EXPECT_EQ(canvas->theDocument, home.filePath(QStringLiteral("earlier.dyx")));
        });

        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->theDocument == path; }, 3000));
        EXPECT_EQ(user->modalsShown, QStringList{"SaveDoc"});
        EXPECT_EQ(canvas->objectCount(), 2);
        EXPECT_TRUE(app.heldDocuments().isEmpty());
    }
}

} // namespace document_open_test

using namespace document_open_test;
