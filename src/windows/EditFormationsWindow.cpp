/*
 * A formations editor window with a fixed list of ten formation rows. Edit empties the canvas and
 * places the chosen stored formation on it in edit mode. A Save and Close button, hidden until the
 * first Edit, is enabled only during an edit. The canvas's inedit flag is the state everything
 * here turns on: while it is set, the list swallows clicks and most keys, Edit does nothing, and
 * closing the window empties the canvas. Save and Close reads the players' positions back, writes
 * them under nameInEdit_, and clears forminedit and nameInEdit_ through showEditEnded.
 */
#include "windows/EditFormationsWindow.h"

#include "app/DocumentHooks.h"
#include "app/FormationNames.h"
#include "app/Module1.h"
#include "canvas/Formations.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "mainwindow/Window1.h"
#include "platform/Database.h"
#include "platform/EventGuard.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/SmallWindows.h"
#include "shapes/ObjectKind.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace dy {

namespace {

// Each row's first three characters plus the six-letter word after the space form the formation
// key, so "352 Defend" gives "352defend".
const char* const kRows[] = {"442 Attack", "442 Defend", "433 Attack", "433 Defend", "343 Attack",
                             "343 Defend", "352 Attack", "352 Defend", "451 Attack", "451 Defend"};

const QString kSaveCaption = QStringLiteral("Save and Close");

drawCanvasClass& canvas() {
    return theCanvas();
}

} // namespace

// Made on the first call with the main window as parent; while that window is held by soleWindow,
// later calls return it unchanged.
EditFormationsWindow& EditFormationsWindow::instance() {
    if (!soleWindow<EditFormationsWindow>())
        soleWindow<EditFormationsWindow>() = new EditFormationsWindow(Window1::existing());
    return *soleWindow<EditFormationsWindow>();
}

EditFormationsWindow* EditFormationsWindow::existing() {
    return soleWindow<EditFormationsWindow>().data();
}

void EditFormationsWindow::showWindow() {
    EditFormationsWindow& w = instance();
    bringForward(w);
}

// Takes three characters, skips the space, then takes up to six from index 4, and lowercases the
// result: "442 Attack" becomes "442" plus "Attack", giving "442attack". Both "Attack" and "Defend"
// have exactly six letters, so the whole word is kept.
QString EditFormationsWindow::formationKey(const QString& rowText) {
    return (rowText.left(3) + rowText.mid(4, 6)).toLower();
}

// The window deletes itself on close, so the edit it started must be ended in closeEvent rather
// than left on the canvas.
EditFormationsWindow::EditFormationsWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("EditFormationsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit Formations"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(223, 232);

    const auto font = [](QWidget* w, int size) {
        w->setFont(makeFont(QStringLiteral("System"), size));
    };
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setGeometry(14, 35, 114, 155);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    font(list_, 12);
    for (const char* r : kRows)
        list_->addItem(QString::fromLatin1(r));
    // Starting with the first row selected means Edit has a current item from the start.
    list_->setCurrentRow(0);
    // Mouse events arrive at the viewport and key presses at the list itself, so the filter is
    // installed on both.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    const auto makeButton = [&](const char* name, const QString& caption, QRect r, int size) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        font(b, size);
        return b;
    };
    edit_ = makeButton("PushButton1", QStringLiteral("Edit"), QRect(140, 62, 69, 20), 12);
    text_ = new QLabel(
        QStringLiteral("To edit a formation, highlight it and hit the \"Edit\" button."), this);
    text_->setObjectName(QStringLiteral("StaticText1"));
    text_->setGeometry(14, 5, 189, 25);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    font(text_, 10);
    // Save stays hidden until the first Edit. showEditEnded disables it again but does not hide
    // it.
    save_ = makeButton("PushButton2", kSaveCaption, QRect(14, 198, 195, 20), 11);
    save_->setEnabled(false);
    save_->hide();
    cancel_ = makeButton("PushButton3", QStringLiteral("Cancel"), QRect(140, 117, 69, 20), 12);
    close_ = makeButton("PushButton4", QStringLiteral("Close"), QRect(140, 149, 69, 20), 12);

    // Every button runs its action inside guarded, under a name built from the window and the
    // handler.
    const auto on = [this](QPushButton* b, const char* where, void (EditFormationsWindow::*f)()) {
        connect(b, &QPushButton::clicked, this,
                [this, where, f] { guarded(where, [this, f] { (this->*f)(); }); });
    };
    on(edit_, "EditFormationsWindow.PushButton1_Action", &EditFormationsWindow::PushButton1_Action);
    on(save_, "EditFormationsWindow.PushButton2_Action", &EditFormationsWindow::PushButton2_Action);
    on(cancel_, "EditFormationsWindow.PushButton3_Action",
       &EditFormationsWindow::PushButton3_Action);
    on(close_, "EditFormationsWindow.PushButton4_Action",
       &EditFormationsWindow::PushButton4_Action);

    placeOnMainScreen(*this);
}

// eventFilter returns this value, so true swallows the event while the canvas is in edit. False
// lets the list handle it normally.
bool EditFormationsWindow::ListBox1_CellClick() const {
    return canvas().inedit;
}

// While a formation is in edit, clicks and keys on the list change nothing; Tab still
// moves the focus on, and Return and Enter press the default button, Save & Close.
bool EditFormationsWindow::eventFilter(QObject* watched, QEvent* e) {
    // Presses, releases, double clicks and moves on the list are all blocked during an edit, so
    // the selected row cannot change under a running edit.
    if (watched == list_->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
         e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseMove))
        return ListBox1_CellClick();
    // Only Tab, Backtab, Return and Enter pass during an edit. Return and Enter reach the default
    // button, which Edit makes Save and Close.
    if (watched == list_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
            key != Qt::Key_Enter)
            return ListBox1_CellClick();
    }
    return QWidget::eventFilter(watched, e);
}

void EditFormationsWindow::endEdit() {
    // With no edit running, the canvas is left alone, so closing the window keeps a drawing that
    // is not a formation in edit.
    if (canvas().inedit) documentHooks().emptyDrawing(); // which ends the edit
}

// Resets the key, the name and the Save button's caption. It runs after a save and also when no
// edit was running.
void EditFormationsWindow::showEditEnded() {
    forminedit.clear();
    nameInEdit_.clear();
    save_->setEnabled(false);
    save_->setText(kSaveCaption);
}

// Edit: after the save offer (when the canvas holds a drawing) the canvas is emptied and
// unbound, goes into edit mode and gets the selected formation for its pitch.
void EditFormationsWindow::PushButton1_Action() {
    try {
        drawCanvasClass& c = canvas();
        // A second Edit during an edit is ignored, so the key and name that Save and Close will
        // write stay those of the running edit.
        if (c.inedit) return;
        const QListWidgetItem* chosen = list_->currentItem();
        if (!chosen) return;
        const QString row = chosen->text();
        // The window is hidden while the save offer is up and shown again whatever the answer.
        // Declining returns before the canvas is touched.
        if (saveOfferDue()) {
            hide();
            const bool goOn = offerToSaveChanges();
            show();
            if (!goOn) return;
        }
        // inedit is set only after the emptying, because emptying the drawing ends an edit.
        documentHooks().emptyDrawing();
        c.inedit = true;
        // "&&" shows a single ampersand, so the caption reads e.g. "Save & Close 442 Attack".
        save_->setText(QStringLiteral("Save && Close ") + row);
        save_->setEnabled(true);
        save_->show();
        // As the default button, Save and Close receives Return and Enter, which the event filter
        // lets through.
        save_->setDefault(true);
        forminedit = formationKey(row);
        // The stored name combines the canvas's pitch type with the key. Save and Close writes to
        // this same name.
        nameInEdit_ = formationName(c.fieldtype, forminedit);
        c.placeformation(Module1().myrealdb.get(), nameInEdit_);
        c.redraw();
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QStringLiteral("Editformations"), f.kind(), true));
    }
}

// Save and Close: while still in edit, the players of the edited kind, from the top of the
// stacking order down, become players 1..10 of the formation placed by Edit.
void EditFormationsWindow::PushButton2_Action() {
    drawCanvasClass& c = canvas();
    if (c.inedit && !nameInEdit_.isEmpty()) {
        // The key decides which players count: "defend" keys take defenders, "attack" keys take
        // attackers, and any other key uses -1.
        const std::int32_t kind =
            forminedit.contains(QLatin1String("defend"))   ? ObjectKind::defender
            : forminedit.contains(QLatin1String("attack")) ? ObjectKind::attacker
                                                           : -1;
        std::vector<QPoint> players;
        // objectList is read from objectCount down to 1, so the topmost object comes first. With
        // matching players at indices 2, 5 and 7, they are recorded in the order 7, 5, 2.
        for (std::int32_t i = c.objectCount(); i >= 1; --i) {
            const shapeClass& o = *checkNotNil(c.objectList[i]);
            // Each player's left and top corner is recorded.
            if (o.kindCode() == kind) players.emplace_back(o.left, o.top);
        }
        // With more than ten matches, the warning shows and only the ten topmost are kept.
        if (players.size() > 10) {
            ui().messageBox(QStringLiteral("Only 10 players will be recorded..."));
            players.resize(10);
        }
        // When no player matches, nothing is written, yet the edit still ends and the canvas is
        // emptied.
        if (!players.empty()) {
            Database* db = Module1().myrealdb.get();
            // A write that did not happen (locked, read-only, no such row) keeps the edit.
            if (!writeFormation(*checkNotNil(db), nameInEdit_, players)) {
                ui().messageBox(QStringLiteral("Sorry, couldn't save the formation."));
                return;
            }
        }
        endEdit();
    }
    // Reached also when no edit was running, which leaves the window in its no-edit state either
    // way.
    showEditEnded();
}

// close() leads to closeEvent, which ends any edit.
void EditFormationsWindow::PushButton3_Action() {
    close();
}

// Close acts as Cancel: a drawing not in edit stays.
void EditFormationsWindow::PushButton4_Action() {
    close();
}

// Cancel, Close and the title bar's close all end an edit; no edit outlives the window.
void EditFormationsWindow::closeEvent(QCloseEvent* e) {
    // The close is accepted after the guarded endEdit.
    guarded("EditFormationsWindow.Close", [this] { endEdit(); });
    e->accept();
}

} // namespace dy
