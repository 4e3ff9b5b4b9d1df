// The end of the desktop session (logout, shutdown) makes Quit's save offer: a cancelled
// offer, a cancelled save dialog or a failed write keeps the session and the drawing; a
// drawing saved or let go is emptied, so the closing that follows asks nothing more.
#include "DocumentFixture.h"
#include "app/SessionEnd.h"

#include <QCloseEvent>
#include <QCoreApplication>

using namespace dy;
using dy::test::DocumentFixture;

namespace session_end_test {

using SessionEnd = DocumentFixture;

TEST_F(SessionEnd, TheSaveOfferDecidesWhetherTheSessionEnds) {
    enum class Doc { Empty, Untitled, Bound, BoundInMissingFolder };
    const struct {
        const char* what;
        Doc doc;
        bool mayAsk;
        int answer;      // 0: no dialog expected
        bool chooseFile; // the save dialog of an untitled drawing
        bool goesOn;
        int objectsAfter;
        int inFile; // objects in the file written or chosen; -1 none
    } cases[] = {
        {"nothing to offer", Doc::Empty, true, 0, false, true, 0, -1},
        {"not allowed to ask", Doc::Bound, false, 0, false, true, 2, -1},
        {"Cancel", Doc::Bound, true, 2, false, false, 2, -1},
        {"Don't Save", Doc::Untitled, true, 3, false, true, 0, -1},
        {"Save into the bound file", Doc::Bound, true, 1, false, true, 0, 2},
        {"Save, untitled, a file chosen", Doc::Untitled, true, 1, true, true, 0, 2},
        {"Save, untitled, dialog cancelled", Doc::Untitled, true, 1, false, false, 2, -1},
        {"Save fails", Doc::BoundInMissingFolder, true, 1, false, false, 2, -1},
    };
    const QString bound = inDrawings(QStringLiteral("drill.dyx"));
    const QString chosen = inDrawings(QStringLiteral("chosen.dyx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(bound);
        QFile::remove(chosen);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        canvas().theDocument.clear();
        if (c.doc != Doc::Empty) drawTwo();
        if (c.doc == Doc::BoundInMissingFolder)
            canvas().theDocument = inDrawings(QStringLiteral("gone/drill.dyx"));
        if (c.doc == Doc::Bound) canvas().theDocument = bound;
        user->modalsShown.clear();
        user->messages.clear();
        if (c.answer) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{c.answer, {}});
        if (c.chooseFile) user->queueSaveFile(chosen);

        int asked = 0;
        const bool goesOn = offerToSaveAtSessionEnd([&] {
            ++asked;
            return c.mayAsk;
        });
        EXPECT_EQ(goesOn, c.goesOn);
        EXPECT_EQ(asked, c.doc == Doc::Empty ? 0 : 1); // asked only when an offer is due
        EXPECT_EQ(user->modalsShown, c.answer ? QStringList{"SaveDoc"} : QStringList{});
        EXPECT_TRUE(user->allAnswersUsed());
        EXPECT_EQ(canvas().objectCount(), c.objectsAfter);
        EXPECT_EQ(objectsInFile(c.chooseFile ? chosen : bound), c.inFile);
        EXPECT_EQ(user->messages.size(), c.doc == Doc::BoundInMissingFolder ? 1 : 0);
        if (c.goesOn && c.mayAsk) {
            // The session manager's closing of the window asks nothing more.
            user->modalsShown.clear();
            QCloseEvent e;
            QCoreApplication::sendEvent(w, &e);
            EXPECT_TRUE(e.isAccepted());
            EXPECT_TRUE(user->modalsShown.isEmpty());
        }
    }
}

} // namespace session_end_test

using namespace session_end_test;
