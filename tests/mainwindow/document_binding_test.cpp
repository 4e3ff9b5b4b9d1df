// The title and the binding agree after Save as Template, and a bound drawing emptied by
// deleting its objects can be saved and is offered for saving like any changed drawing.
#include "DocumentFixture.h"
#include "app/MenuTable.h"
#include "platform/MenuModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

using namespace dy;
using dy::test::DocumentFixture;

namespace document_binding_test {

struct DocumentBindingTest : DocumentFixture {
    // Chooses an item as its shortcut does: enabling first, nothing when it is disabled.
    static bool enabled(const char* item) {
        Menu::instance().runEnabling();
        return Menu::instance().find(QString::fromLatin1(item))->enabled();
    }
    bool closeRequest() {
        QCloseEvent e;
        QCoreApplication::sendEvent(w, &e);
        return e.isAccepted();
    }
    // A drawing of two objects saved to drill.dyx, then selected and deleted.
    QString emptiedBoundDrawing() {
        const QString path = inDrawings(QStringLiteral("drill.dyx"));
        drawTwo();
        EXPECT_TRUE(w->saveDrawingAs(path));
        choose("EditSelectAll");
        choose("ObjectDelete");
        EXPECT_EQ(canvas().objectCount(), 0);
        return path;
    }
};

TEST_F(DocumentBindingTest, SaveAsTemplateKeepsTitleAndBindingTogether) {
    const QString bound = inDrawings(QStringLiteral("bound.dyx"));
    const QString chosen = templates() + QStringLiteral("/t.dyx");
    struct Case {
        bool bound;
        bool chosen;
        bool boundAfter;
        const char* title;
    } cases[] = {
        {true, false, true, "bound.dyx"}, // cancelled: still bound, titled so
        {true, true, false, "Untitled"},
        {false, false, false, "Untitled"},
        {false, true, false, "Untitled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("bound %1 chosen %2").arg(c.bound).arg(c.chosen).toStdString());
        QFile::remove(chosen);
        QFile::remove(bound);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        drawTwo();
        canvas().theDocument.clear();
        if (c.bound) {
            ASSERT_TRUE(w->saveDrawingAs(bound));
        }
        if (c.chosen) user->queueSaveFile(chosen);
        w->_FileSaveasTemplate_Action();
        EXPECT_EQ(canvas().theDocument, c.boundAfter ? bound : QString());
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(objectsInFile(chosen), c.chosen ? 2 : -1);
        EXPECT_TRUE(user->allAnswersUsed());
    }
}

TEST_F(DocumentBindingTest, AnEmptiedBoundDrawingIsSavedByCtrlS) {
    const QString path = emptiedBoundDrawing();
    EXPECT_TRUE(enabled("FileSave"));
    choose("FileSave");
    EXPECT_EQ(objectsInFile(path), 0);
    EXPECT_EQ(canvas().theDocument, path);
    // Saved, it is no longer worth an offer.
    w->_FileQuit2_Action();
    EXPECT_TRUE(closeRequest());
    EXPECT_TRUE(user->modalsShown.isEmpty());
}

// An empty drawing on the half field as an older program wrote it: untagged (version 0)
// or tagged with its version.
QByteArray olderEmptyDocument(int version) {
    QByteArray b;
    const auto L = [&b](qint32 v) {
        char c[4];
        qToBigEndian(v, c);
        b.append(c, 4);
    };
    const auto S = [&](const QByteArray& text) {
        L(qint32(text.size()));
        b.append(text);
    };
    if (version > 0) {
        S("Version");
        L(version);
    }
    S("half field");
    L(0); // objects
    L(0); // groups
    L(0); // marker lists
    return b;
}

// Quit and New on an empty drawing: the offer comes when the coach changed it since its
// file was read or written (objects deleted, the pitch changed), and never for an untitled
// or unchanged one, also when the file is of an older layout.
TEST_F(DocumentBindingTest, TheSaveOfferForAnEmptyDrawing) {
    enum class Doc { Emptied, Unchanged, Untitled, Untagged, Version200, Version200Repitched };
    struct Case {
        Doc doc;
        bool quit; // else New
        int answer;
        bool offered;
        int inFile; // objects in drill.dyx afterwards
        bool goesOn;
    } cases[] = {
        {Doc::Emptied, true, 1, true, 0, true},
        {Doc::Emptied, true, 3, true, 2, true},
        {Doc::Emptied, true, 2, true, 2, false},
        {Doc::Emptied, false, 1, true, 0, true},
        {Doc::Emptied, false, 2, true, 2, false},
        {Doc::Unchanged, true, 0, false, 0, true},
        {Doc::Unchanged, false, 0, false, 0, true},
        {Doc::Untitled, true, 0, false, -1, true},
        {Doc::Untagged, true, 0, false, 0, true},
        {Doc::Version200, true, 0, false, 0, true},
        {Doc::Version200, false, 0, false, 0, true},
        {Doc::Version200Repitched, true, 2, true, 0, false},
    };
    const QString path = inDrawings(QStringLiteral("drill.dyx"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        QFile::remove(path);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        canvas().theDocument.clear();
        w->setWindowTitle(QStringLiteral("Untitled"));
        if (c.doc == Doc::Emptied) emptiedBoundDrawing();
        if (c.doc == Doc::Unchanged) {
            ASSERT_TRUE(w->saveDrawingAs(path));
        }
        if (c.doc == Doc::Untagged || c.doc == Doc::Version200 ||
            c.doc == Doc::Version200Repitched) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(olderEmptyDocument(c.doc == Doc::Untagged ? 0 : 200));
            f.close();
            ASSERT_TRUE(loadFile(canvas(), path, *w));
            if (c.doc == Doc::Version200Repitched) canvas().fieldtype = 3;
        }
        user->modalsShown.clear();
        if (c.offered) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{c.answer, {}});
        w->quitGoesOn.reset();
        bool wentOn = false;
        if (c.quit) {
            w->_FileQuit2_Action();
            wentOn = closeRequest();
        } else {
            app->_FileNew_Action();
            wentOn = canvas().theDocument.isEmpty();
        }
        EXPECT_EQ(user->modalsShown, c.offered ? QStringList{"SaveDoc"} : QStringList{});
        EXPECT_EQ(objectsInFile(path), c.inFile);
        if (c.quit || c.doc == Doc::Emptied) {
            EXPECT_EQ(wentOn, c.goesOn);
        }
        EXPECT_TRUE(user->allAnswersUsed());
        app->quitting = false;
    }
}

} // namespace document_binding_test

using namespace document_binding_test;
