/*
 * Runs the New List window. OK checks the name against the roster store, creates the list with its
 * values and hands back to the Label Lists Editor; Cancel closes and shows the editor. soleWindow
 * holds at most one window. edited_ becomes true once the values field holds text, and OK with
 * nothing edited finishes without storing anything.
 */
#include "windows/NewList.h"

#include "mainwindow/Window1.h"
#include "platform/SoleWindow.h"
#include "platform/ui/SmallWindows.h"
#include "windows/LabelsListEditor.h"
#include "windows/RosterStore.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace dy {

QString listNameInUseMessage(const QString& name) {
    return QStringLiteral("The name '") + name +
           QStringLiteral("' is already in use.  Please choose another list name...");
}

NewList& NewList::instance() {
    if (!soleWindow<NewList>()) soleWindow<NewList>() = new NewList();
    return *soleWindow<NewList>();
}

NewList* NewList::existing() {
    return soleWindow<NewList>().data();
}

void NewList::showWindow() {
    NewList& w = instance();
    bringForward(w);
    // Focus goes to the name field each time the window is shown.
    w.name_->setFocus();
}

NewList::NewList() : ListValuesWindow("NewList", "New List") {
    // The flag is set once the values hold text and is never cleared here, so emptying the field
    // afterwards still counts as edited.
    connect(values_, &QPlainTextEdit::textChanged, this, [this] {
        if (!values_->toPlainText().isEmpty()) edited_ = true;
    });
}

// Closes, shows the Label Lists Editor and refills the main window's list chooser.
void NewList::finish() {
    close();
    LabelsListEditor::showWindow();
    if (Window1* w = Window1::existing()) w->propagatelistnames();
}

void NewList::PushButton1_Action() {
    catchFailures("addlist", [this] {
        if (!edited_) {
            finish();
            return;
        }
        const QString name = name_->text();
        // Returns at the end of the values are cut, and if that changed anything the field is
        // rewritten to show what will be stored; values ending in two returns lose both.
        const QString values = withoutTrailingReturns(fromTextArea(values_->toPlainText()));
        if (fromTextArea(values_->toPlainText()) != values)
            values_->setPlainText(toTextArea(values));
        RosterStore store = RosterStore::program();
        switch (store.checkNewListName(name)) {
        // An empty name stops with no message and leaves the window open.
        case RosterStore::NameCheck::Empty:
            return;
        case RosterStore::NameCheck::InUse:
            ui().messageBox(listNameInUseMessage(name));
            return;
        case RosterStore::NameCheck::Free:
            break;
        }
        // When the store fails to create the list, the user sees the database trouble message and
        // the window stays open.
        if (!store.createList(name, entriesOf(values))) {
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
            return;
        }
        if (values.isEmpty()) return; // stored without values: the dialog stays
        finish();
    });
}

void NewList::PushButton2_Action() {
    close();
    LabelsListEditor::showWindow();
}

} // namespace dy
