// Tab, Return and Space in the program's dialogs under a real window manager (openbox on
// Xvfb), typed through the X server: the button the focus ring is on is the one pressed, and
// Return presses the default button while no other button has the focus.
#include "desktop/DesktopFixture.h"
#include "desktop/XTools.h"
#include "mainwindow/DocumentFixture.h"
#include "platform/ui/QtUiServices.h"
#include "windows/Playerlist.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace dy;
using namespace dy::test;

namespace button_keys_test {

// How a dialog is answered: Tab pressed `tabs` times, then `key` ("Return" or "space").
struct Keys {
    int tabs;
    const char* key;
    const char* ringOn; // the object name of the button the focus is on when `key` is typed
};

// What the dialog showed when the key was typed.
struct Seen {
    bool shown = false;
    QString focus;      // the focus widget's object name
    QStringList marked; // the buttons showing as the default
};

// Opens the dialog titled `title` by `open` and answers it with `keys` once it is up and
// active; returns once it has closed.
Seen answerWith(const QString& title, const Keys& keys, const std::function<void()>& open) {
    Seen seen;
    int step = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* dialog = shownWindow(title);
        QWidget* focus = QApplication::focusWidget();
        if (!dialog || QApplication::activeWindow() != dialog || !focus) return;
        if (step == 0) {
            seen.shown = true;
            pressKeys(QStringList(keys.tabs, QStringLiteral("Tab")));
            step = 1;
            return;
        }
        if (++step < 50 && focus->objectName() != QLatin1String(keys.ringOn)) return;
        watch.stop();
        seen.focus = focus->objectName();
        for (const QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isDefault()) seen.marked << b->objectName();
        pressKeys({QString::fromLatin1(keys.key)});
    });
    watch.start();
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return step > 0 && !shownWindow(title); }, 5000))
        << "the dialog came up and closed";
    return seen;
}

void expectRingAndMark(const Seen& seen, const Keys& keys) {
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.focus.toStdString(), keys.ringOn);
    EXPECT_EQ(seen.marked.join(QLatin1Char(',')).toStdString(), keys.ringOn)
        << "the button the ring is on shows as the default";
}

// "Save Document" offered by Ctrl+N over a saved drawing whose players were moved since.
class SaveDocumentKeys : public dy::test::DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X display (tests/support/run-under-xvfb.sh)";
        DocumentFixture::SetUp();
        realUser_ = installUiServices(std::make_shared<QtUiServices>());
    }
    void TearDown() override {
        installUiServices(realUser_);
        DocumentFixture::TearDown();
    }

private:
    std::shared_ptr<UiServices> realUser_;
};

TEST_F(SaveDocumentKeys, TheButtonTheRingIsOnAnswers) {
    const QString path = inDrawings(QStringLiteral("drill.dyx"));
    enum Outcome { Saved, Kept, Dropped };
    const struct {
        Keys keys;
        Outcome outcome;
    } cases[] = {
        {{0, "Return", "PushButton1"}, Saved},   // Save has the focus when the dialog opens
        {{1, "Return", "PushButton2"}, Kept},    // Cancel
        {{2, "Return", "PushButton3"}, Dropped}, // Don't Save
        {{0, "space", "PushButton1"}, Saved},    {{1, "space", "PushButton2"}, Kept},
        {{2, "space", "PushButton3"}, Dropped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 Tab, then %2").arg(c.keys.tabs).arg(c.keys.key).toStdString());
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        canvas().addObject(ObjectKind::attacker, 100, 120, 10, 24);
        canvas().addObject(ObjectKind::attacker, 160, 120, 10, 24);
        ASSERT_TRUE(w->saveDrawingAs(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        file.close();
        for (int i = 1; i <= 2; ++i)
            canvas().objectList[i]->top += 50;
        const QByteArray moved = doc::documentBytes(canvas());
        ASSERT_NE(moved, kept);
        ASSERT_TRUE(activatedAsAsked(w));

        const Seen seen = answerWith(QStringLiteral("Save Document"), c.keys,
                                     [] { pressKeys({QStringLiteral("ctrl+n")}); });
        expectRingAndMark(seen, c.keys);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        EXPECT_EQ(now == moved, c.outcome == Saved) << "the moved players were saved";
        EXPECT_EQ(now == kept, c.outcome != Saved) << "the file kept the drawing saved before";
        EXPECT_EQ(canvas().objectCount(), c.outcome == Kept ? 2 : 0) << "File > New went on";
    }
}

// "Delete?" from the teams editor's Delete Team.
class DeleteTeamKeys : public dy::test::DesktopWindowTest {};

TEST_F(DeleteTeamKeys, TheButtonTheRingIsOnAnswers) {
    const std::shared_ptr<UiServices> scripted =
        installUiServices(std::make_shared<QtUiServices>());
    w->show();
    const struct {
        Keys keys;
        bool deleted;
    } cases[] = {
        {{1, "Return", "PushButton2"}, false}, // Cancel
        {{1, "space", "PushButton2"}, false},
        {{0, "Return", "PushButton1"}, true}, // Okay has the focus when the dialog opens
        {{0, "space", "PushButton1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 Tab, then %2").arg(c.keys.tabs).arg(c.keys.key).toStdString());
        if (column("SELECT name FROM teams").isEmpty()) {
            ASSERT_TRUE(db().insertRecord("teams", {{"name", "Team 1"}}));
            ASSERT_TRUE(
                db().insertRecord("players", {{"name", "Otto Brandvik"}, {"team", "Team 1"}}));
        }
        delete Playerlist::existing();
        w->_EditPlayerNames_Action();
        Playerlist* editor = Playerlist::existing();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(activatedAsAsked(editor));

        const Seen seen = answerWith(QStringLiteral("Delete?"), c.keys,
                                     [editor] { clickOn(editor->BevelButton2()); });
        expectRingAndMark(seen, c.keys);
        EXPECT_EQ(column("SELECT name FROM teams").join(QLatin1Char(',')).toStdString(),
                  c.deleted ? "" : "Team 1");
        EXPECT_EQ(column("SELECT name FROM players WHERE team = 'Team 1'").isEmpty(), c.deleted);
    }
    installUiServices(scripted);
}

} // namespace button_keys_test

using namespace button_keys_test;
