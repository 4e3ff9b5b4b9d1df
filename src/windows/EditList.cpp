/*
 * A single Edit List window for one label list, built on ListValuesWindow. The constructor shows
 * the list's items from the program's RosterStore under a read-only name. A textChanged hook sets
 * edited_ only for the user's own changes. OK writes the items without trailing returns back
 * through replaceListItems. Unless the list ended up empty, OK then closes and shows the Label
 * Lists Editor, which Cancel does directly.
 */
#include "windows/EditList.h"

#include "platform/SoleWindow.h"
#include "platform/ui/SmallWindows.h"
#include "windows/LabelsListEditor.h"
#include "windows/RosterStore.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace dy {

// When a dialog is already open it is brought forward as it is, and listName is not used.
EditList& EditList::showFor(const QString& listName) {
    if (!soleWindow<EditList>()) soleWindow<EditList>() = new EditList(listName);
    EditList& w = *soleWindow<EditList>();
    bringForward(w);
    return w;
}

EditList* EditList::existing() {
    return soleWindow<EditList>().data();
}

EditList::EditList(const QString& listName) : ListValuesWindow("EditList", "Edit List") {
    name_->setText(listName);
    name_->setReadOnly(true);
    // When listItems gives nothing, the items field stays empty.
    if (auto items = RosterStore::program().listItems(listName))
        values_->setPlainText(toTextArea(linesOf(*items)));
    values_->moveCursor(QTextCursor::End); // on the empty last line: a typed item is a new one
    // Connected after the filling: only the user's changes count.
    connect(values_, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
}

void EditList::backToEditor() {
    close();
    LabelsListEditor::showWindow();
}

void EditList::PushButton1_Action() {
    catchFailures("editlist", [this] {
        if (!edited_) {
            backToEditor();
            return;
        }
        // Trailing returns are stripped. If that changed the text, the field is rewritten so it
        // shows what gets stored.
        const QString items = withoutTrailingReturns(fromTextArea(values_->toPlainText()));
        if (fromTextArea(values_->toPlainText()) != items) values_->setPlainText(toTextArea(items));
        // A failed replace keeps the dialog open with the edited text still in it.
        if (!RosterStore::program().replaceListItems(name_->text(), entriesOf(items))) {
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
            return;
        }
        if (items.isEmpty()) return; // every item erased: the dialog stays
        backToEditor();
    });
}

void EditList::PushButton2_Action() {
    backToEditor();
}

} // namespace dy
