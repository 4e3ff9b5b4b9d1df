// The document commands in the running main window: the save offer of New, Open..., Quit,
// Close and the close box; the save dialogs and their names; Save as Template; the library
// folder commands.
#include "DocumentFixture.h"
#include "app/MenuTable.h"
#include "mainwindow/DocumentNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

using namespace dy;
using dy::test::DocumentFixture;

namespace document_commands_test {

// Doc picks the starting binding: Untitled has none, while Bound is bound to bound.dyx, or to a
// path in a folder that does not exist when the answer is SaveBad.
enum class Doc { Untitled, Bound };
enum class Cmd { New, Open, Quit, Close, CloseBox };
// Save + chosen file (bound: its file), Save + cancelled dialog (bound: a failing write),
// Don't Save, Cancel.
enum class Answer { SaveGood, SaveBad, DontSave, Cancel };
enum class Written { None, Bound, Chosen };

// One row per case of the table test: the drawing, the command, the answer given to the SaveDoc
// offer, and what should follow. For example {U, New, G, chosen, true, none, "Untitled", true,
// "SaveDoc save"} means that for an untitled drawing the offer is shown, then one save dialog,
// which returns chosen.dyx. That file then holds the two objects, the canvas is emptied and the
// window stays titled "Untitled".
struct Row {
    Doc doc;
    Cmd cmd;
    Answer answer;
    // Which file ends up holding the two drawn objects. Bound means bound.dyx was rewritten, so it
    // holds 2 instead of the 1 written before the command. Chosen means chosen.dyx was created,
    // and None means neither.
    Written written;
    // True when the canvas ends with no objects, false when the two drawn objects are still there.
    bool emptied;
    Written binding; // None: untitled afterwards
    // The window title expected after the command.
    const char* title;
    bool running; // the window stays open (close box and Quit only)
    // The dialogs expected, joined by spaces: modal names in the order shown, then one "save" per
    // save-file request, then one "open" per open-file request. It is empty when nothing was
    // shown.
    const char* dialogs;
};

// One-letter aliases keep the table rows short: U and B for the drawing, and G, F, D and C for the
// answer.
constexpr auto U = Doc::Untitled;
constexpr auto B = Doc::Bound;
constexpr auto G = Answer::SaveGood;
constexpr auto F = Answer::SaveBad;
constexpr auto D = Answer::DontSave;
constexpr auto C = Answer::Cancel;
constexpr auto none = Written::None;
constexpr auto bound = Written::Bound;
constexpr auto chosen = Written::Chosen;

// clang-format off
const Row kRows[] = {
    // untitled drawing, title "Untitled"
    {U, Cmd::New,      G, chosen, true,  none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::New,      F, none,   false, none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::New,      D, none,   true,  none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::New,      C, none,   false, none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::Open,     G, chosen, true,  none, "Untitled", true,  "SaveDoc save open"},
    {U, Cmd::Open,     F, none,   false, none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::Open,     D, none,   true,  none, "Untitled", true,  "SaveDoc open"},
    {U, Cmd::Open,     C, none,   false, none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::Quit,     G, chosen, true,  none, "Untitled", false, "SaveDoc save"},
    {U, Cmd::Quit,     F, none,   false, none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::Quit,     D, none,   true,  none, "Untitled", false, "SaveDoc"},
    {U, Cmd::Quit,     C, none,   false, none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::Close,    G, chosen, true,  none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::Close,    F, none,   false, none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::Close,    D, none,   true,  none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::Close,    C, none,   false, none, "Untitled", true,  "SaveDoc"},
    {U, Cmd::CloseBox, G, chosen, true,  none, "Untitled", false, "SaveDoc save"},
    {U, Cmd::CloseBox, F, none,   false, none, "Untitled", true,  "SaveDoc save"},
    {U, Cmd::CloseBox, D, none,   true,  none, "Untitled", false, "SaveDoc"},
    {U, Cmd::CloseBox, C, none,   false, none, "Untitled", true,  "SaveDoc"},
    // bound drawing, title "bound.dyx"; "F" makes its write fail
    {B, Cmd::New,      G, bound,  true,  none,  "Untitled",  true,  "SaveDoc"},
    {B, Cmd::New,      F, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::New,      D, none,   true,  none,  "Untitled",  true,  "SaveDoc"},
    {B, Cmd::New,      C, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::Open,     G, bound,  true,  none,  "Untitled",  true,  "SaveDoc open"},
    {B, Cmd::Open,     F, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::Open,     D, none,   true,  none,  "Untitled",  true,  "SaveDoc open"},
    {B, Cmd::Open,     C, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::Quit,     G, bound,  true,  none,  "Untitled",  false, "SaveDoc"},
    {B, Cmd::Quit,     F, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::Quit,     D, none,   true,  none,  "Untitled",  false, "SaveDoc"},
    {B, Cmd::Quit,     C, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    // Close writes a bound drawing without asking
    {B, Cmd::Close,    G, bound,  true,  none,  "Untitled",  true,  ""},
    {B, Cmd::Close,    F, none,   false, bound, "bound.dyx", true,  ""},
    {B, Cmd::Close,    D, bound,  true,  none,  "Untitled",  true,  ""},
    {B, Cmd::Close,    C, bound,  true,  none,  "Untitled",  true,  ""},
    {B, Cmd::CloseBox, G, bound,  true,  none,  "Untitled",  false, "SaveDoc"},
    {B, Cmd::CloseBox, F, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
    {B, Cmd::CloseBox, D, none,   true,  none,  "Untitled",  false, "SaveDoc"},
    {B, Cmd::CloseBox, C, none,   false, bound, "bound.dyx", true,  "SaveDoc"},
};
// clang-format on

class DocumentCommandTest : public DocumentFixture {
protected:
    // Sends the window a close request, as its close box or the Quit item's own action
    // does; true when the window accepted it.
    bool closeRequest() {
        // The event is sent synchronously, so its accepted flag can be read as soon as sendEvent
        // returns. The window refuses the close by ignoring the event.
        QCloseEvent e;
        QCoreApplication::sendEvent(w, &e);
        return e.isAccepted();
    }

    // Builds the trace label, such as "bound Close Don't Save". The two arrays are indexed by enum
    // value, so their order must follow the declarations of Cmd and Answer.
    QString describe(const Row& r) {
        static const char* cmds[] = {"New", "Open", "Quit", "Close", "CloseBox"};
        static const char* answers[] = {"Save+file", "Save+cancel/fail", "Don't Save", "Cancel"};
        return QStringLiteral("%1 %2 %3")
            .arg(r.doc == U ? "untitled" : "bound", cmds[int(r.cmd)], answers[int(r.answer)]);
    }
};

TEST_F(DocumentCommandTest, TheSaveOfferOfEveryCommandThatDiscardsTheDrawing) {
    // boundPath and chosenPath lie in the drawings folder. failingPath lies under a folder that is
    // never created, so any write to it fails.
    const QString boundPath = inDrawings(QStringLiteral("bound.dyx"));
    const QString failingPath = home.filePath(QStringLiteral("no such folder/bound.dyx"));
    const QString chosenPath = inDrawings(QStringLiteral("chosen.dyx"));
    for (const Row& r : kRows) {
        SCOPED_TRACE(describe(r).toStdString());
        // Each row starts from the same state. chosen.dyx is absent, bound.dyx holds one object so
        // that a rewrite shows as 2, and the canvas holds the two objects from drawTwo.
        QFile::remove(boundPath);
        QFile::remove(chosenPath);
        writeOneObjectFile(boundPath);
        canvas().emptyLists();
        drawTwo();
        // A bound drawing answered with SaveBad is bound to the path in the missing folder, so its
        // Save writes without a dialog and fails.
        const bool failing = r.doc == B && r.answer == F;
        const QString bindingBefore = r.doc == B ? (failing ? failingPath : boundPath) : QString();
        canvas().theDocument = bindingBefore;
        w->setWindowTitle(r.doc == B ? QStringLiteral("bound.dyx") : QStringLiteral("Untitled"));
        // The recordings are cleared so that the expectations below see only this row's dialogs
        // and messages.
        user->modalsShown.clear();
        user->saveRequests.clear();
        user->openRequests.clear();
        user->messages.clear();
        // Maps the answer to the SaveDoc button: Don't Save is 3, Cancel is 2, and both Save
        // answers are 1. The queued answer is taken by the offer.
        const int answer = r.answer == D ? 3 : r.answer == C ? 2 : 1;
        user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{answer, {}});
        // Only an untitled drawing answered with SaveGood gets a file from the save dialog. For
        // untitled SaveBad no file is queued, so that save dialog ends cancelled.
        if (r.answer == G && r.doc == U) user->queueSaveFile(chosenPath);
        // Clears the state the commands keep between runs: the last SaveDoc result, the pending
        // quit and the quitting flag. Without this, a quit in one row would carry into the next.
        Module1().savedocmodalresult = 0;
        w->quitGoesOn.reset();
        app->quitting = false;

        // Read only for Quit and CloseBox, the two cases that send a close request.
        bool accepted = false;
        switch (r.cmd) {
        case Cmd::New:
            app->_FileNew_Action();
            break;
        case Cmd::Open:
            w->_FileOpen_Action();
            break;
        case Cmd::Quit:
            // Quit runs its handler and then sends the close request that the item's own action
            // would send. Both steps are needed to see whether the window stays open.
            w->_FileQuit2_Action();
            accepted = closeRequest(); // the Quit item's own action
            break;
        case Cmd::Close:
            w->_FileClose_Action();
            break;
        case Cmd::CloseBox:
            accepted = closeRequest();
            break;
        }

        // Only counts of file requests are kept, not their order relative to the modals. "SaveDoc
        // save open" therefore means the offer, then one save request and one open request.
        QStringList dialogs = user->modalsShown;
        for (int i = 0; i < user->saveRequests.size(); ++i)
            dialogs << QStringLiteral("save");
        for (int i = 0; i < user->openRequests.size(); ++i)
            dialogs << QStringLiteral("open");
        EXPECT_EQ(dialogs.join(' '), QString::fromLatin1(r.dialogs));
        // bound.dyx still holds the 1 object written above unless it was rewritten. For
        // chosen.dyx, -1 is expected when it was not written, since the file was removed at the
        // top of the loop.
        EXPECT_EQ(objectsInFile(boundPath), r.written == bound ? 2 : 1);
        EXPECT_EQ(objectsInFile(chosenPath), r.written == chosen ? 2 : -1);
        EXPECT_EQ(canvas().objectCount(), r.emptied ? 0 : 2);
        // The binding is expected to be empty when the row says None, and otherwise unchanged from
        // the one set before the command, including the failing path.
        const QString bindingAfter = r.binding == none ? QString() : bindingBefore;
        EXPECT_EQ(canvas().theDocument, bindingAfter);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(r.title));
        // The close request's result is checked only where one was sent: accepted exactly when the
        // window does not stay open.
        if (r.cmd == Cmd::Quit || r.cmd == Cmd::CloseBox) {
            EXPECT_EQ(accepted, !r.running);
        }
        if (r.cmd == Cmd::Quit) {
            EXPECT_EQ(app->quitting, !r.running); // a cancelled quit clears it
        }
        // Only the failing write of a bound drawing reports; every other row must show no message
        // at all.
        EXPECT_EQ(user->messages,
                  failing ? QStringList{"Sorry, couldn't create the file."} : QStringList{});
        // Close of a bound drawing asks nothing; its queued answer is dropped.
        if (r.cmd == Cmd::Close && r.doc == B)
            user->runModal(ModalDialog{QStringLiteral("SaveDoc"), {}, {}});
        // Fails if any queued modal answer or save file was left unused, so a row cannot queue
        // more than its command asks for.
        EXPECT_TRUE(user->allAnswersUsed());
    }
}

// With nothing drawn, New, Open and Quit discard the drawing without showing the SaveDoc offer.
TEST_F(DocumentCommandTest, AnEmptyDrawingIsDiscardedWithoutAnOffer) {
    canvas().theDocument = inDrawings(QStringLiteral("kept.dyx"));
    app->_FileNew_Action();
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("kept.dyx"))); // New: unchanged
    w->_FileOpen_Action();
    // Open goes straight to its file dialog, with one request and no modal.
    EXPECT_EQ(user->openRequests.size(), 1);
    EXPECT_TRUE(user->modalsShown.isEmpty());
    // Open... resets the history even when nothing was read: from the drawing shown.
    EXPECT_EQ(w->undos.ubound(), 1);
    EXPECT_EQ(w->undocurrentposition, 1);
    w->_FileQuit2_Action();
    // The close request after Quit is accepted with no offer, because there is nothing to save.
    EXPECT_TRUE(closeRequest());
    EXPECT_TRUE(user->modalsShown.isEmpty());
}

TEST_F(DocumentCommandTest, NoStaleAnswerDecidesALaterClose) {
    drawTwo();
    // A cancelled Quit refuses the close its own action asks for...
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{2, {}});
    w->_FileQuit2_Action();
    EXPECT_FALSE(closeRequest());
    // ...but a later close box asks again, whatever answer came last.
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});
    // The close box shows the offer again rather than reusing the earlier Cancel. Its Don't Save
    // answer lets the window close.
    EXPECT_TRUE(closeRequest());
    EXPECT_EQ(user->modalsShown, (QStringList{"SaveDoc", "SaveDoc"}));

    // A Quit answer lapses once the events behind the command have run.
    drawTwo();
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{2, {}});
    w->_FileQuit2_Action();
    // Spins the event loop for up to 2000 ms until the pending quit is cleared, which happens once
    // the events posted by the Quit have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->quitGoesOn.has_value(); }, 2000));
    // A closed dialog (no button) is Cancel, never the last answer.
    Module1().savedocmodalresult = 3;
    // No answer is queued for this offer, so it ends as a closed dialog. The close is refused, and
    // the planted 3 is overwritten with the Cancel value 2.
    EXPECT_FALSE(closeRequest());
    EXPECT_EQ(Module1().savedocmodalresult, 2);
}

TEST_F(DocumentCommandTest, TheQuitItemsOwnActionClosesTheWindowAfterTheOffer) {
    drawTwo();
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{2, {}});
    // No handler took it: the Quit item's own action asks the window to close, and the
    // close request takes the Quit's Cancel without asking again.
    Menu::instance().choose(QStringLiteral("FileQuit2"));
    // Going through the menu, the close request is posted rather than sent. The short wait lets it
    // run before the checks.
    QTest::qWait(20);
    // The window stays open after only one offer, the drawing keeps its two objects, and the quit
    // flag is cleared.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(user->modalsShown, QStringList{"SaveDoc"});
    EXPECT_EQ(canvas().objectCount(), 2);
    EXPECT_FALSE(app->quitting);
}

TEST_F(DocumentCommandTest, SaveAsksForAFileOnceThenWritesWithoutADialog) {
    drawTwo();
    user->queueSaveFile(inDrawings(QStringLiteral("Corner"))); // the suffix is added
    w->_FileSave_Action();
    ASSERT_EQ(user->saveRequests.size(), 1);
    const FileDialogRequest& r = user->saveRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Save This Drawing"));
    EXPECT_EQ(r.prompt, QStringLiteral("Enter Filename"));
    // Folders are compared by canonical path, so a relative path or a symlinked path to the same
    // folder still matches.
    EXPECT_EQ(QFileInfo(r.folder).canonicalFilePath(), QFileInfo(drawings()).canonicalFilePath());
    EXPECT_EQ(r.suggestedName, QStringLiteral("Drawing1.dyx"));
    EXPECT_EQ(r.nameFilters, QStringList{"Drillyard (*.dy *.dyx)"});
    // The chosen name gains the .dyx suffix, "Corner" becomes "Corner.dyx", and the title shows
    // only the file name.
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("Corner.dyx")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Corner.dyx"));
    EXPECT_EQ(objectsInFile(canvas().theDocument), 2);

    // Once bound, a second Save rewrites the file with the third object and makes no new request,
    // so the count stays at 1.
    canvas().addObject(ObjectKind::ball, 1, 1, 14, 14);
    w->_FileSave_Action();
    EXPECT_EQ(user->saveRequests.size(), 1);
    EXPECT_EQ(objectsInFile(canvas().theDocument), 3);
}

// The first Save has no file queued and ends cancelled. The second Save picks a file in a missing
// folder, so its write fails. After both, the drawing is still unbound and untitled, and only the
// failed write shows a message.
TEST_F(DocumentCommandTest, AFailedOrCancelledSaveLeavesBindingAndTitle) {
    drawTwo();
    w->setWindowTitle(QStringLiteral("Untitled"));
    w->_FileSave_Action(); // cancelled
    user->queueSaveFile(home.filePath(QStringLiteral("missing/x.dyx")));
    w->_FileSave_Action(); // the write fails
    EXPECT_EQ(canvas().theDocument, QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(user->messages, QStringList{"Sorry, couldn't create the file."});
}

// Save As on the bound Drill.dyx suggests "Drillcopy.dyx" and clears the binding before the
// dialog. A cancelled Save As therefore leaves the drawing unbound, while the title still reads
// Drill.dyx.
TEST_F(DocumentCommandTest, SaveAsSuggestsACopyAndUnbindsBeforeTheDialog) {
    drawTwo();
    canvas().theDocument = inDrawings(QStringLiteral("Drill.dyx"));
    w->setWindowTitle(QStringLiteral("Drill.dyx"));
    w->_FileSaveas_Action(); // cancelled
    ASSERT_EQ(user->saveRequests.size(), 1);
    EXPECT_EQ(user->saveRequests[0].suggestedName, QStringLiteral("Drillcopy.dyx"));
    EXPECT_EQ(user->saveRequests[0].title, QStringLiteral("Save This Drawing"));
    EXPECT_EQ(canvas().theDocument, QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Drill.dyx"));

    // The first call left the drawing unbound, so this dialog gets no suggested name.
    w->_FileSaveas_Action(); // unbound: no suggestion
    EXPECT_EQ(user->saveRequests[1].suggestedName, QString());

    // A chosen file binds the drawing, sets the title and receives both objects.
    user->queueSaveFile(inDrawings(QStringLiteral("Second.dyx")));
    w->_FileSaveas_Action();
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("Second.dyx")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Second.dyx"));
    EXPECT_EQ(objectsInFile(canvas().theDocument), 2);
}

// saveAsSuggestedName inserts "copy" before the first dot, or appends it when there is no dot:
// "a.b.dyx" becomes "acopy.b.dyx". jpegSuggestedName keeps the text before the first dot and adds
// ".jpg", so an empty name gives ".jpg".
TEST_F(DocumentCommandTest, SuggestedNames) {
    const struct {
        const char* in;
        const char* copy;
        const char* jpeg;
    } cases[] = {
        {"Drill.dyx", "Drillcopy.dyx", "Drill.jpg"},
        {"Drill", "Drillcopy", "Drill.jpg"},
        {"a.b.dyx", "acopy.b.dyx", "a.jpg"},
        {"my.drill.dyx", "mycopy.drill.dyx", "my.jpg"},
        {"", "", ".jpg"},
        {".dyx", "copy.dyx", ".jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(saveAsSuggestedName(QString::fromLatin1(c.in)), QString::fromLatin1(c.copy));
        EXPECT_EQ(jpegSuggestedName(QString::fromLatin1(c.in)), QString::fromLatin1(c.jpeg));
    }
}

// A cancelled Save as Template keeps the binding and the title. A written template leaves the
// drawing unbound, with its objects still on the canvas.
TEST_F(DocumentCommandTest, SaveAsTemplateWritesTheTemplateAndLeavesTheDrawingUntitled) {
    drawTwo();
    canvas().theDocument = inDrawings(QStringLiteral("Drill.dyx"));
    w->setWindowTitle(QStringLiteral("Drill.dyx"));
    w->_FileSaveasTemplate_Action(); // cancelled: still bound, and titled so
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("Drill.dyx")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Drill.dyx"));
    const FileDialogRequest& r = user->saveRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Save as Template"));
    EXPECT_EQ(r.prompt, QStringLiteral("Enter a filename"));
    EXPECT_EQ(r.suggestedName, QStringLiteral("Template1.dyx"));
    EXPECT_EQ(QFileInfo(r.folder).canonicalFilePath(), QFileInfo(templates()).canonicalFilePath());

    // "Rondo" gains the .dyx suffix, as in Save.
    user->queueSaveFile(templates() + QStringLiteral("/Rondo"));
    w->_FileSaveasTemplate_Action();
    EXPECT_EQ(objectsInFile(templates() + QStringLiteral("/Rondo.dyx")), 2);
    EXPECT_EQ(canvas().theDocument, QString());
    EXPECT_EQ(canvas().objectCount(), 2);
}

// The offer's own save dialog differs from Save's: its title is "Save Drawing", its prompt is
// lower-case, it suggests "Untitled 1" and it has no name filters. After the save, the open dialog
// loads other.dyx, whose single object replaces the two drawn ones.
TEST_F(DocumentCommandTest, TheOffersSaveDialogAndTheOpenDialog) {
    drawTwo();
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{1, {}});
    user->queueSaveFile(inDrawings(QStringLiteral("kept")));
    const QString other = inDrawings(QStringLiteral("other.dyx"));
    writeOneObjectFile(other);
    user->queueOpenFile(other);
    w->_FileOpen_Action();
    const FileDialogRequest& s = user->saveRequests.at(0);
    EXPECT_EQ(s.title, QStringLiteral("Save Drawing"));
    EXPECT_EQ(s.prompt, QStringLiteral("enter a filename"));
    EXPECT_EQ(s.suggestedName, QStringLiteral("Untitled 1"));
    EXPECT_TRUE(s.nameFilters.isEmpty());
    EXPECT_EQ(QFileInfo(s.folder).canonicalFilePath(), QFileInfo(drawings()).canonicalFilePath());
    EXPECT_EQ(objectsInFile(inDrawings(QStringLiteral("kept.dyx"))), 2);
    EXPECT_EQ(user->openRequests.at(0).nameFilters, QStringList{"Drillyard (*.dy *.dyx)"});
    EXPECT_EQ(canvas().theDocument, other);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("other.dyx"));
    EXPECT_EQ(canvas().objectCount(), 1);
    EXPECT_EQ(Module1().savedocmodalresult, 1);
}

// Each library command adds the name of the window it reaches to libraryShown, in call order.
TEST_F(DocumentCommandTest, LibraryCommandsReachTheirWindows) {
    w->_FileOpenDrawing_Action();
    w->_FileOpenTemplate_Action();
    w->_EditNewDrawingsSubfolder_Action();
    w->_EditNewTemplatesSubfolder_Action();
    EXPECT_EQ(libraryShown,
              (QStringList{"Drawings", "Templates", "NewFolder drawing", "NewFolder template"}));
    drawTwo();
    // Cancel on the offer stops Open Drawing before its window, and the drawing is kept.
    user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{2, {}});
    w->_FileOpenDrawing_Action(); // cancelled: no window
    EXPECT_EQ(libraryShown.size(), 4);
    EXPECT_EQ(canvas().objectCount(), 2);
}

// View > Open My Drawings, Open My Templates: the folder goes to the desktop's file browser;
// a folder that is missing, or that the desktop cannot show, is said.
TEST_F(DocumentCommandTest, ViewShowsALibraryFolderOrSaysItIsMissing) {
    w->_ViewOpenmyDrawings_Action();
    ASSERT_EQ(user->urlsOpened.size(), 1);
    EXPECT_EQ(QFileInfo(user->urlsOpened[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(drawings()).canonicalFilePath());
    EXPECT_EQ(user->beeps, 0);
    EXPECT_TRUE(user->messages.isEmpty());
    // Should its launcher end with an error after the command returned, what it says names the
    // folder (told later, with a beep, by the services).
    ASSERT_EQ(user->launcherFailures.size(), 1);
    EXPECT_TRUE(user->launcherFailures[0].contains(QLatin1String("could not be shown")));
    EXPECT_TRUE(user->launcherFailures[0].contains(user->urlsOpened[0].toLocalFile()))
        << user->launcherFailures[0].toStdString();

    // A desktop without a program to show folders (no xdg-open): said, with the folder.
    user->desktopOpensUrls = false;
    w->_ViewOpenMyTemplates_Action();
    ASSERT_EQ(user->urlsOpened.size(), 2);
    ASSERT_EQ(user->messages.size(), 1);
    EXPECT_TRUE(user->messages[0].contains(QLatin1String("could not be shown")));
    EXPECT_EQ(QFileInfo(user->urlsOpened[1].toLocalFile()).canonicalFilePath(),
              QFileInfo(templates()).canonicalFilePath());
    EXPECT_TRUE(user->messages[0].contains(user->urlsOpened[1].toLocalFile()))
        << "names the folder: " << user->messages[0].toStdString();
    // The single beep belongs to the failure that was reported.
    EXPECT_EQ(user->beeps, 1);
    user->messages.clear();
    user->beeps = 0;
    user->urlsOpened.clear();

    // With both folders removed, nothing is handed to the desktop. Each command beeps once and
    // shows its own message.
    QDir(drawings()).removeRecursively();
    QDir(templates()).removeRecursively();
    w->_ViewOpenmyDrawings_Action();
    w->_ViewOpenMyTemplates_Action();
    EXPECT_TRUE(user->urlsOpened.isEmpty());
    EXPECT_EQ(user->beeps, 2);
    EXPECT_EQ(
        user->messages,
        (QStringList{"No Drawings folder exists in the same directory to Zurare Drillyard.",
                     "No Templates folder exists in the same directory to Zurare Drillyard."}));
}

} // namespace document_commands_test

using namespace document_commands_test;
