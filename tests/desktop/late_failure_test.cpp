// A word that comes later than the coach's own act (a launcher that fails after View > Open My
// Drawings returned, a feedback form's answer) never takes the keyboard and never holds the
// program: shown without activation and not modal, in front of the window it concerns, until
// the coach closes it, when the keys go back where they were. It waits while another program
// has the keyboard (the main window asks for attention meanwhile) and for the end of a drag.
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "desktop/ModalWatchdog.h"
#include "desktop/WindowManagers.h"
#include "desktop/XTools.h"
#include "mainwindow/DocumentFixture.h"
#include "platform/ui/LaterWordWindow.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/WhenFree.h"
#include "support/EnvGuard.h"
#include "support/FakeLauncher.h"
#include "windows/EditFormationsWindow.h"
#include "windows/FeatureRequest.h"
#include "windows/HelpAndFeedback.h"
#include "windows/Preferences.h"
#include "windows/Window3.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <optional>

using namespace dy;
using namespace dy::test;

namespace late_failure_test {

// The scripted user, with addresses handed to the desktop's launcher found on PATH and the
// words that come later shown as the desktop shows them.
struct CoachOnTheDesktop : ScriptedUiServices {
    QtUiServices desktop;
    void openUrl(const QUrl& url, const QString& failure) override {
        urlsOpened.append(url);
        desktop.openUrl(url, failure);
    }
    void showLaterWord(LaterWordPass pass, const QString& text, QWidget* window,
                       std::function<void()> closed) override {
        laterWords.append(text);
        if (onLaterWord) onLaterWord(text, window);
        desktop.showLaterWord(pass, text, window, std::move(closed));
    }
    bool realModals = false; // modal dialogs shown as the desktop shows them
    ModalAnswer runModal(const ModalDialog& dialog) override {
        if (!realModals) return ScriptedUiServices::runModal(dialog);
        modalsShown.append(dialog.name);
        return desktop.runModal(dialog);
    }
};

// Whether the window manager stacks `upper` above `lower`.
bool stackedAbove(const QWidget* upper, const QWidget* lower) {
    const QString stacking =
        runX(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const auto at = [&](const QWidget* w) {
        return stacking.indexOf(QStringLiteral("0x%1").arg(w->winId(), 0, 16));
    };
    return at(lower) >= 0 && at(upper) > at(lower);
}

// The program's windows by title as the window manager stacks them, bottom first.
QString stackingText() {
    const QString stacking =
        runX(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList titles;
    for (const QString& id : stacking.mid(stacking.indexOf('#') + 1).split(','))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowHandle() &&
                id.trimmed() == QStringLiteral("0x%1").arg(top->winId(), 0, 16))
                titles << top->windowTitle();
    return titles.join(QStringLiteral(" < "));
}

// How things stood when a word was told.
struct Told {
    QString text;
    bool programActive;
    bool pressHeld;
    QPointer<QWidget> inFrontOf;
};

// The word that came later on screen, if one is.
QWidget* wordShown() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (isLaterWordWindow(top) && top->isVisible()) return top;
    return nullptr;
}

// Counts the activations of the words that came later.
class WordActivations : public QObject {
public:
    WordActivations() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            isLaterWordWindow(static_cast<QWidget*>(watched)))
            ++count;
        return false;
    }
};

class LateFailure : public DocumentFixture {
protected:
    std::shared_ptr<CoachOnTheDesktop> coach = std::make_shared<CoachOnTheDesktop>();
    FakeLauncher launcher{QByteArray(kWaitsForStop) + "; exit 3"}; // xdg-open: no program
    std::optional<EnvGuard> path;
    QTemporaryDir config; // no feedback server: a form's send fails at once
    std::optional<EnvGuard> configHome;
    QList<Told> told;

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X display (tests/support/run-under-xvfb.sh)";
        DocumentFixture::SetUp();
        installUiServices(coach);
        path.emplace("PATH", QFile::encodeName(launcher.folder()) + ':' + qgetenv("PATH"));
        configHome.emplace("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        coach->onLaterWord = [this](const QString& text, QWidget* window) {
            told.append({text, QGuiApplication::applicationState() == Qt::ApplicationActive,
                         w->Canvas1()->pressHeld(), window});
        };
        ASSERT_TRUE(activatedAsAsked(w)) << "the main window came up active";
    }
    void TearDown() override {
        // Words outlive the windows they stand in front of.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (isLaterWordWindow(top)) delete top;
        delete Window3::existing();
        delete FeatureRequest::existing();
        delete Preferences::existing();
        delete EditFormationsWindow::existing();
        DocumentFixture::TearDown();
    }

    // The launcher fails now; true once the program has seen it end.
    bool launcherFails() {
        launcher.stop();
        return QTest::qWaitFor([this] { return launcher.reaped(); }, 10000) &&
               (QTest::qWait(400), true); // a few of the waiting word's tries
    }
    bool toldOnce() {
        return QTest::qWaitFor([this] { return !told.isEmpty(); }, 5000) &&
               (QTest::qWait(400), told.size() == 1);
    }
    QString stateOfMainWindow() const {
        return runX(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                              QStringLiteral("_NET_WM_STATE")});
    }
    bool asksForAttention() const {
        return stateOfMainWindow().contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION"));
    }
    static QString activeXWindowName() {
        return runX(QStringLiteral("xdotool"),
                    {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")})
            .trimmed();
    }
    // Custom Font Size has the keys as the launcher's word comes; then it closes (Return with
    // no size typed: as Cancel), and the window manager may pass the keys on to the word. The
    // coach may first let the window switcher go by Escape, switching nothing.
    void wordUpAsCustomFontSizeCloses(QPointer<QWidget>& word, bool switchLetGoFirst = false) {
        openMyDrawings();
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
        ASSERT_TRUE(QTest::qWaitFor([] { return hasTheKeys(Window3::existing()); }, 5000));
        launcher.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
        word = wordShown();
        // Managed by the window manager, which may pass it the keys only then; the keys are
        // still in Custom Font Size as the X server has it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return placed(word); }, kShownWithin));
        ASSERT_TRUE(settled());
        if (switchLetGoFirst) {
            switchLetGoByEscape();
            ASSERT_TRUE(settled());
            ASSERT_TRUE(hasTheKeys(Window3::existing()))
                << "the switch left the keys in Custom Font Size";
        }
        pressKeys({QStringLiteral("Return")});
        ASSERT_TRUE(QTest::qWaitFor([] { return !Window3::existing(); }, 3000));
    }
    void openMyDrawings() {
        w->_ViewOpenmyDrawings_Action();
        ASSERT_TRUE(QTest::qWaitFor([this] { return launcher.started(); }, 10000));
    }
};

TEST_F(LateFailure, WaitsWhileAnotherProgramHasTheKeyboard) {
    openMyDrawings();
    OtherProgram other;
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));

    ASSERT_TRUE(launcherFails());
    EXPECT_TRUE(told.isEmpty()) << "told while away";
    EXPECT_EQ(activeXWindowName(), QStringLiteral("Elsewhere"));
    EXPECT_TRUE(asksForAttention()) << stateOfMainWindow().toStdString();

    activateFromTaskbar(w);
    ASSERT_TRUE(toldOnce()) << told.size();
    EXPECT_TRUE(told[0].programActive);
    EXPECT_TRUE(told[0].text.contains(QLatin1String("could not be shown")));
    EXPECT_EQ(told[0].inFrontOf, w) << "in front of the main window";
    EXPECT_EQ(coach->beeps, 1);
    QWidget* word = wordShown();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), w) << "the main window kept the keyboard";
    EXPECT_FALSE(word->isModal());
}

TEST_F(LateFailure, WaitsForTheEndOfADragOnTheDrawing) {
    canvas().addObject(ObjectKind::attacker, 200, 300, 10, 24);
    const shapeClass& player = *canvas().objectList[1];
    openMyDrawings();

    const QPoint grip = w->Canvas1()->mapToGlobal(QPoint(205, 310));
    const auto moveTo = [](QPoint p) {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    moveTo(grip);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    moveTo(grip + QPoint(20, 10));
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->Canvas1()->pressHeld(); }, 5000));

    ASSERT_TRUE(launcherFails());
    EXPECT_TRUE(told.isEmpty()) << "told in the middle of the drag";

    moveTo(grip + QPoint(40, 20));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(toldOnce()) << told.size();
    EXPECT_FALSE(told[0].pressHeld);
    EXPECT_EQ(QPoint(player.left, player.top), QPoint(240, 320)) << "ends where released";
}

// The coach types in a small window of the program, a key every 0.35 s, while a word comes:
// every key ends in the field, and the word stays up, never given the keyboard. The coach then
// turns to the word and closes it one way or another; the keys are back in the field.
struct TypingRow {
    const char* name;
    const char* typed;
    bool featureRequest; // typed into Feature Request, whose own answer comes; else Custom
                         // Font Size, while the launcher fails
    const char* closeBy; // "OK", "Esc" or "title bar" (the window manager's close)
};
const TypingRow kTypingRows[] = {
    {"Custom Font Size, closed by OK", "123456789", false, "OK"},
    {"Feature Request, closed by Esc", "Cones for the rondo", true, "Esc"},
    {"Custom Font Size, closed by the title bar", "24682468", false, "title bar"},
};

class TypingWhileAWordComes : public LateFailure, public ::testing::WithParamInterface<int> {
protected:
    // Opens the window the coach types in; its field, once it has the keyboard.
    QWidget* open(const TypingRow& row) {
        QWidget* field = nullptr;
        if (row.featureRequest) {
            showFeatureRequestForm();
            if (FeatureRequest* form = FeatureRequest::existing()) field = form->EditField1();
        } else {
            openMyDrawings();
            w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1);
            if (Window3* custom = Window3::existing()) field = custom->EditField1();
        }
        if (!field ||
            !QTest::qWaitFor(
                [&] { return QApplication::focusWidget() == field && hasTheKeys(field->window()); },
                5000))
            return nullptr;
        return field;
    }
    // The word comes: the form's send fails at once (no server); the launcher fails.
    void wordComes(const TypingRow& row) {
        if (row.featureRequest)
            FeatureRequest::existing()->PushButton2()->click();
        else
            launcher.stop();
    }
};

QString textOf(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
    if (const auto* area = qobject_cast<const QTextEdit*>(field)) return area->toPlainText();
    return {};
}

TEST_P(TypingWhileAWordComes, EveryKeyEndsInTheFieldAndTheKeysComeBackAfterTheWord) {
    const TypingRow& row = kTypingRows[GetParam()];
    SCOPED_TRACE(row.name);
    QWidget* field = open(row);
    ASSERT_NE(field, nullptr) << "came up with the keyboard in its field";
    QWidget* window = field->window();
    WordActivations activations;

    const QString typed = QString::fromLatin1(row.typed);
    QProcess typing; // xdotool waits half its delay after each press and each release
    typing.start(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("700"), typed});
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(field).size() >= 3; }, 5000));
    wordComes(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000))
        << "the word came while the coach typed: " << textOf(field).toStdString();
    EXPECT_LT(textOf(field).size(), typed.size()) << "came before the typing ended";
    QPointer<QWidget> word = wordShown();
    ASSERT_TRUE(typing.waitForFinished(20000));
    EXPECT_TRUE(settled());

    EXPECT_EQ(textOf(field), typed) << "every key ended in the field";
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(activations.count, 0) << "the word never had the keyboard";
    ASSERT_TRUE(word && word->isVisible()) << "the word is still up";
    EXPECT_TRUE(programFree()) << "the word holds nothing: held documents and words go on";
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].inFrontOf, row.featureRequest ? window : w);

    // The coach turns to the word (a click on its text) and closes it.
    clickAt(word->mapToGlobal(QPoint(word->width() / 2, word->height() / 4)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return word && word->isActiveWindow(); }, 5000));
    const std::string closeBy = row.closeBy;
    if (closeBy == "OK")
        clickOn(word->findChild<QPushButton*>());
    else if (closeBy == "Esc")
        pressKeys({QStringLiteral("Escape")});
    else // as the title bar's close button asks the window manager
        runX(QStringLiteral("wmctrl"),
             {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(word->winId())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !word; }, 5000)) << "closed and gone";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 5000))
        << "the keys went back to the window that had them";
    EXPECT_TRUE(settled());
    EXPECT_EQ(QApplication::activeWindow(), window) << "and stay there";
    EXPECT_EQ(QApplication::focusWidget(), field);
    typeText(QStringLiteral("0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(field) == typed + '0'; }, 3000))
        << "a key typed after lands in the field: " << textOf(field).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, TypingWhileAWordComes,
                         ::testing::Range(0, int(std::size(kTypingRows))));

// The coach turns to another program just before the word shows, too late for the program to
// have heard of it: the keys stay in that program, where a Space cannot close the word unread;
// the main window asks for attention, and on return the word is up in front of it. Under
// openbox, and under xfwm4, metacity, mutter and kwin as "<wm>:...".
TEST_F(LateFailure, TurningAwayJustBeforeTheWordKeepsTheKeysThere) {
    openMyDrawings();
    OtherProgram other;
    activateFromTaskbar(w);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
    WordActivations activations;
    coach->onLaterWord = [this](const QString& text, QWidget* window) {
        told.append({text, true, false, window});
        // The X focus moves now; the program hears of it only after the word showed.
        xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Elsewhere$"),
                 QStringLiteral("windowactivate"), QStringLiteral("--sync")});
    };

    launcher.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
    EXPECT_TRUE(settled());
    EXPECT_EQ(activeXWindowName(), QStringLiteral("Elsewhere")) << "the keys stayed there";
    pressKeys({QStringLiteral("space")});
    EXPECT_TRUE(afterXEvents());
    EXPECT_TRUE(word && word->isVisible()) << "not closed unread";
    EXPECT_EQ(activations.count, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return asksForAttention(); }, 3000))
        << stateOfMainWindow().toStdString();

    activateFromTaskbar(w);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
    // The program has handled the return and the window manager what it asked of it then.
    EXPECT_TRUE(settled());
    ASSERT_TRUE(word && word->isVisible()) << "up on return";
    EXPECT_TRUE(stackedAbove(word, w))
        << "in front of the main window: " << stackingText().toStdString();
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(activations.count, 0);
}

// A word up when the window that had the keys closes: the keys go where they went without the
// word (Custom Font Size closed gives them to the main window's drawing), also when the window
// manager passes them on to the word as the next window in its order, and after a switch the
// coach let go by Escape (which picked nothing: the word passed the keys is no pick).
const struct {
    const char* name;
    bool switchLetGoFirst;
} kClosings[] = {{"closed", false}, {"closed after Alt+Tab let go by Escape", true}};

class AWindowClosingWithAWordUp : public LateFailure, public ::testing::WithParamInterface<int> {};

TEST_P(AWindowClosingWithAWordUp, LeavesTheKeysWhereTheyWentWithoutTheWord) {
    SCOPED_TRACE(kClosings[GetParam()].name);
    QPointer<QWidget> word;
    wordUpAsCustomFontSizeCloses(word, kClosings[GetParam()].switchLetGoFirst);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
    EXPECT_TRUE(settled());
    EXPECT_EQ(QApplication::activeWindow(), w) << "and they stay there";
    EXPECT_TRUE(word && word->isVisible()) << "the word stays up";
}

INSTANTIATE_TEST_SUITE_P(Rows, AWindowClosingWithAWordUp,
                         ::testing::Range(0, int(std::size(kClosings))));

// A word up when the window that had the keys closed, which the window manager passed the keys
// to and which passed them on: the coach turns to another program and comes back, by the
// taskbar or by Alt+Tab; the keys are in the drawing, never in the word.
TEST_F(LateFailure, AWordPassedTheKeysIsNeverHandedThemOnReturn) {
    QPointer<QWidget> word;
    wordUpAsCustomFontSizeCloses(word);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000));
    const struct {
        const char* name;
        std::function<void()> comeBack;
    } ways[] = {
        {"the taskbar", [this] { activateFromTaskbar(w); }},
        {"Alt+Tab", [] { switchWindows("0.05"); }},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", round " + std::to_string(round));
            std::optional<OtherProgram> other(std::in_place);
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
            way.comeBack();
            EXPECT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
            EXPECT_TRUE(settled());
            EXPECT_EQ(QApplication::activeWindow(), w) << "the keys are in the drawing";
            ASSERT_TRUE(word && word->isVisible()) << "the word is still up";
            EXPECT_FALSE(word->isActiveWindow());
            other.reset();
            if (QApplication::activeWindow() != w) activateFromTaskbar(w);
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
        }
}

// A small window has the keys and a word is up beside it (the launcher's, or Feature
// Request's own); the coach goes to another program and comes back as that one's window
// closes, or the desktop is shown and hidden: the keys are back in the small window, never in
// the word nor in the form. Under openbox, and under xfwm4 as "xfwm4:...".
struct WordBesideRow {
    const char* name;
    bool formsWord;  // Feature Request's failed send, else the launcher's failure
    bool formations; // Edit Formations has the keys, else Preferences
};
const WordBesideRow kWordBesideRows[] = {
    {"Preferences, the launcher's word", false, false},
    {"Edit Formations, Feature Request's word", true, true},
};

class ComingBackWithAWordUp : public LateFailure, public ::testing::WithParamInterface<int> {};

TEST_P(ComingBackWithAWordUp, GivesTheKeysBackToTheSmallWindow) {
    const WordBesideRow& row = kWordBesideRows[GetParam()];
    SCOPED_TRACE(row.name);
    if (row.formsWord) {
        showFeatureRequestForm();
        // Up with the keys before the coach's key below, which then goes to it (pressed earlier,
        // the key's time is older than the form's: mutter keeps the keys in the form).
        ASSERT_TRUE(QTest::qWaitFor([] { return hasTheKeys(FeatureRequest::existing()); }, 5000));
        FeatureRequest::existing()->move(40, 560);
    } else {
        openMyDrawings();
    }
    // Chosen by the coach: a key of theirs comes first, so that the program asks for the window
    // with a time of the coach's (mutter keeps the keys where they are for an older one).
    pressKeys({QStringLiteral("shift")});
    EXPECT_TRUE(afterXEvents());
    if (row.formations)
        w->_EditFormations_Action();
    else
        w->_EditPreferences_Action();
    QWidget* small = row.formations ? static_cast<QWidget*>(EditFormationsWindow::existing())
                                    : static_cast<QWidget*>(Preferences::existing());
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasTheKeys(small); }, 5000));
    if (row.formsWord)
        FeatureRequest::existing()->PushButton2()->click(); // no server: fails at once
    else
        launcher.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return placed(word); }, kShownWithin)) << "framed";
    ASSERT_TRUE(settled());
    ASSERT_TRUE(small->isActiveWindow()) << "the word took nothing";
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    std::optional<OtherProgram> other;
    const struct {
        const char* name;
        std::function<void()> leave, comeBack;
        bool keysStay = false; // the window manager leaves the keys in the program
    } ways[] = {
        {"another program's window closes", [&] { other.emplace(); }, [&] { other.reset(); }},
        {"desktop shown and hidden",
         [] {
             runX(QStringLiteral("wmctrl"), {QStringLiteral("-k"), QStringLiteral("on")});
             (void)QTest::qWaitFor([] { return desktopShown(); }, 5000);
         },
         [] {
             runX(QStringLiteral("wmctrl"), {QStringLiteral("-k"), QStringLiteral("off")});
         },
         !windowManager().desktopTakesTheKeys},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", round " + std::to_string(round));
            way.leave();
            if (way.keysStay)
                ASSERT_TRUE(afterXEvents() && small->isActiveWindow()) << "the keys stayed";
            else
                ASSERT_TRUE(QTest::qWaitFor(
                    [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; },
                    5000));
            way.comeBack();
            EXPECT_TRUE(QTest::qWaitFor([&] { return small->isActiveWindow(); }, 5000));
            EXPECT_TRUE(settled());
            EXPECT_TRUE(small->isActiveWindow())
                << "active: "
                << (QApplication::activeWindow()
                        ? QApplication::activeWindow()->windowTitle().toStdString()
                        : std::string("none"));
            ASSERT_TRUE(word && word->isVisible()) << "the word is still up";
            EXPECT_TRUE(aKeyReaches(focus)) << "a key reached the small window; " << keysOnX();
            if (!hasTheKeys(small)) {
                ASSERT_TRUE(activatedAsAsked(small));
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Rows, ComingBackWithAWordUp,
                         ::testing::Range(0, int(std::size(kWordBesideRows))));

// A word up, the drawing has the keys; the coach turns to the word with the window manager's
// window switcher, Alt let go at once or held while the switcher shows: the coach's own act on
// the word, which keeps the keys (the X focus) until Escape closes it; the keys are back in
// the drawing. Under openbox, and as "xfwm4:..." and "metacity:..." under those.
constexpr const char* kHolds[] = {"0.05", "0.6"}; // seconds Alt is held after Tab
class SwitchingToAWord : public LateFailure, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchingToAWord, KeepsTheKeysUntilEscapeClosesIt) {
    const QString held = QString::fromLatin1(kHolds[GetParam()]);
    SCOPED_TRACE("Alt held " + held.toStdString() + " s");
    openMyDrawings();
    launcher.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    // The switcher offers the word once the window manager manages it; mutter, busy, handles
    // a key before the map requests that came earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return placed(word); }, kShownWithin)) << "framed";
    ASSERT_TRUE(settled());
    ASSERT_EQ(QApplication::activeWindow(), w) << "the word took nothing";
    const auto wordHasTheKeys = [&] {
        return word && word->isActiveWindow() &&
               runX(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() ==
                   QString::number(word->winId());
    };
    switchWindows(kHolds[GetParam()]);
    ASSERT_TRUE(QTest::qWaitFor(wordHasTheKeys, 3000)) << "the switcher gave the word the keys";
    EXPECT_TRUE(settled());
    EXPECT_TRUE(wordHasTheKeys()) << "and the word keeps them";
    pressKeys({QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !word; }, 3000)) << "Escape closed it";
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 3000))
        << "the keys are back in the drawing";
}

INSTANTIATE_TEST_SUITE_P(BothHolds, SwitchingToAWord, ::testing::Range(0, int(std::size(kHolds))));

// Feature Request's word stays in sight until the coach closes it: after the coach comes back
// with a click on the drawing, or by restoring the minimised main window, it is in front of the
// main window; closing the form leaves it up, in front of the main window.
TEST_F(LateFailure, AFormsWordStaysInSightUntilClosed) {
    showFeatureRequestForm();
    ASSERT_TRUE(QTest::qWaitFor([] { return FeatureRequest::existing(); }, 5000));
    QPointer<FeatureRequest> form = FeatureRequest::existing();
    form->move(40, 560);
    form->PushButton2()->click(); // no server: fails at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return placed(word); }, kShownWithin)) << "framed";
    const QRect drawing(w->Canvas1()->mapToGlobal(QPoint(0, 0)), w->Canvas1()->size());
    QPoint grass;
    for (const QPoint corner :
         {drawing.topRight() + QPoint(-20, 20), drawing.topLeft() + QPoint(20, 20)})
        if (!word->frameGeometry().contains(corner) && !form->frameGeometry().contains(corner))
            grass = corner;
    ASSERT_FALSE(grass.isNull()) << "a spot of grass in sight";
    const struct {
        const char* name;
        std::function<void()> leave, comeBack;
    } ways[] = {
        {"a click on the drawing", [] {}, [&] { clickAt(grass); }},
        {"the main window restored", [this] { minimise(w); }, [this] { activateFromTaskbar(w); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        std::optional<OtherProgram> other(std::in_place);
        way.leave();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
        way.comeBack();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
        EXPECT_TRUE(settled());
        ASSERT_TRUE(word && word->isVisible());
        EXPECT_TRUE(stackedAbove(word, w)) << "the word is in front of the main window";
        other.reset();
    }
    form->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form; }, 3000));
    EXPECT_TRUE(settled());
    ASSERT_TRUE(word && word->isVisible()) << "the word outlives its form";
    EXPECT_TRUE(stackedAbove(word, w));
    EXPECT_EQ(told.size(), 1);
}

// Two words of the same text do not lie exactly on one another, so closing one shows the other.
TEST_F(LateFailure, WordsOfTheSameTextStandApart) {
    showFeatureRequestForm();
    ASSERT_TRUE(QTest::qWaitFor([] { return FeatureRequest::existing(); }, 5000));
    FeatureRequest* form = FeatureRequest::existing();
    for (int i = 0; i < 2; ++i) {
        form->PushButton2()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == i + 1; }, 10000));
    }
    QList<QWidget*> words;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            words.clear();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (isLaterWordWindow(top) && top->isVisible()) words.append(top);
            return words.size() == 2 && placed(words[0]) && placed(words[1]);
        },
        kShownWithin));
    EXPECT_NE(words[0]->frameGeometry().topLeft(), words[1]->frameGeometry().topLeft());
}

// A word stands above every window of the program, whatever the window manager makes of its
// hint, and below a modal question opened after it until that is answered: judged from the
// window manager's stacking as the X server has it. Under openbox, and under xfwm4, metacity,
// mutter and kwin as "<wm>:...".
class WordInFront : public LateFailure {
protected:
    // Whether `upper` stands above `lower` within 5 s and still does a moment later.
    static bool staysAbove(const QWidget* upper, const QWidget* lower) {
        return QTest::qWaitFor([&] { return stackedAbove(upper, lower); }, 5000) &&
               (QTest::qWait(500), stackedAbove(upper, lower));
    }
    // Keeps the main window above others, or no longer, as its title-bar menu asks the window
    // manager; true once the window manager says so in the window's state.
    bool keepMainWindowAbove(bool on) {
        runX(QStringLiteral("wmctrl"),
             {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(w->winId()),
              QStringLiteral("-b"),
              on ? QStringLiteral("add,above") : QStringLiteral("remove,above")});
        return QTest::qWaitFor(
            [&] {
                return stateOfMainWindow().contains(QLatin1String("_NET_WM_STATE_ABOVE")) == on;
            },
            5000);
    }
};

// Feature Request's word: above the form while that is up, and above the main window once the
// form is closed (after the word came, or right after Submit, before it came).
TEST_F(WordInFront, AFormsWordStandsAboveTheFormAndThenTheMainWindow) {
    for (const bool closedBeforeTheWord : {false, true}) {
        SCOPED_TRACE(closedBeforeTheWord ? "the form closed right after Submit" : "the form up");
        showFeatureRequestForm();
        ASSERT_TRUE(QTest::qWaitFor([] { return hasTheKeys(FeatureRequest::existing()); }, 5000));
        QPointer<FeatureRequest> form = FeatureRequest::existing();
        form->PushButton2()->click(); // no server: fails at once
        if (closedBeforeTheWord) form->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
        QPointer<QWidget> word = wordShown();
        if (!closedBeforeTheWord) {
            EXPECT_TRUE(staysAbove(word, form)) << stackingText().toStdString();
            form->close();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form; }, 3000));
        ASSERT_TRUE(activatedAsAsked(w)) << "the coach turns to the main window";
        EXPECT_TRUE(staysAbove(word, w)) << stackingText().toStdString();
        ASSERT_TRUE(word && word->isVisible()) << "the word outlives its form";
        EXPECT_EQ(QApplication::activeWindow(), w);
        delete word;
    }
}

// Feature Request's word up, the form closed; the coach keeps the main window above others
// (the word goes under it: the coach's choice), clicks in the drawing and takes that off again:
// the word stands above the main window again.
TEST_F(WordInFront, AWordIsBackAboveTheMainWindowOnceThatIsNoLongerKeptAbove) {
    showFeatureRequestForm();
    ASSERT_TRUE(QTest::qWaitFor([] { return hasTheKeys(FeatureRequest::existing()); }, 5000));
    QPointer<FeatureRequest> form = FeatureRequest::existing();
    form->PushButton2()->click(); // no server: fails at once
    form->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    ASSERT_TRUE(activatedAsAsked(w)) << "the coach turns to the main window";
    ASSERT_TRUE(staysAbove(word, w)) << stackingText().toStdString();

    ASSERT_TRUE(keepMainWindowAbove(true)) << stateOfMainWindow().toStdString();
    EXPECT_TRUE(settled());
    clickAt(w->Canvas1()->mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(settled());
    ASSERT_TRUE(keepMainWindowAbove(false)) << stateOfMainWindow().toStdString();
    ASSERT_TRUE(word && word->isVisible()) << "the word is still up";
    EXPECT_TRUE(staysAbove(word, w)) << stackingText().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), w);
}

// The launcher's word up over an unsaved drawing; the coach opens a drawing (Ctrl+O): the save
// offer stands above the word, the word above the main window, also after a click on the main
// window; once the offer is answered the word stands above the main window again.
TEST_F(WordInFront, TheSaveOfferOpenedAfterAWordStandsAboveIt) {
    openMyDrawings();
    launcher.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordShown() != nullptr; }, 10000));
    QPointer<QWidget> word = wordShown();
    canvas().addObject(ObjectKind::attacker, 200, 300, 10, 24); // worth the save offer
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000))
        << "active: " << activeXWindowName().toStdString();
    WordActivations activations;
    coach->realModals = true;

    // The checks run inside the offer's modal loop; it is closed whatever they find.
    ModalWatchdog watchdog;
    QPointer<QWidget> offer;
    bool checked = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!placed(modal)) return;
        watch.stop();
        offer = modal;
        EXPECT_TRUE(staysAbove(offer, word)) << "offered: " << stackingText().toStdString();
        EXPECT_TRUE(stackedAbove(word, w)) << stackingText().toStdString();
        const QRect drawing(w->Canvas1()->mapToGlobal(QPoint(0, 0)), w->Canvas1()->size());
        QPoint grass = drawing.topLeft() + QPoint(20, 20);
        if (offer->frameGeometry().contains(grass) || word->frameGeometry().contains(grass))
            grass = drawing.bottomRight() - QPoint(20, 20);
        clickAt(grass); // the main window, blocked by the offer
        EXPECT_TRUE(settled());
        EXPECT_TRUE(staysAbove(offer, word)) << "clicked: " << stackingText().toStdString();
        EXPECT_TRUE(stackedAbove(word, w)) << stackingText().toStdString();
        checked = true;
        offer->close(); // as Cancel
    });
    watch.start();
    pressKeys({QStringLiteral("ctrl+o")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked && !offer; }, 30000));
    coach->realModals = false;
    EXPECT_EQ(coach->modalsShown, QStringList{QStringLiteral("SaveDoc")});
    ASSERT_TRUE(word && word->isVisible()) << "the word is still up";
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    EXPECT_TRUE(staysAbove(word, w)) << "answered: " << stackingText().toStdString();
    EXPECT_EQ(activations.count, 0) << "the word never had the keyboard";
}

} // namespace late_failure_test

using namespace late_failure_test;
