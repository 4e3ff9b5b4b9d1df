/*
 * Shows the label list names from the program's roster store in a single-selection list and routes
 * the buttons. Add... and Edit... close this window and open the New List and Edit List windows.
 * Delete removes the selected list from the store and then from this list. Apply and Cancel both
 * only close the window. soleWindow holds at most one instance, which instance() creates when
 * needed, and the constructor fills the list. The Add, Edit and Delete handlers run under
 * guardEvent, each tagged with its own qualified name.
 */
#include "windows/LabelsListEditor.h"

#include "app/Module1.h"
#include "controls/EventGuard.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "mainwindow/Window1.h"
#include "platform/SoleWindow.h"
#include "platform/ui/SmallWindows.h"
#include "windows/EditList.h"
#include "windows/NewList.h"
#include "windows/RosterStore.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace dy {

LabelsListEditor& LabelsListEditor::instance() {
    // A window is created only when soleWindow holds none, so later calls return the same window
    // for as long as it exists.
    if (!soleWindow<LabelsListEditor>()) soleWindow<LabelsListEditor>() = new LabelsListEditor();
    return *soleWindow<LabelsListEditor>();
}

LabelsListEditor* LabelsListEditor::existing() {
    return soleWindow<LabelsListEditor>().data();
}

void LabelsListEditor::showWindow() {
    bringForward(instance());
}

LabelsListEditor::LabelsListEditor()
    : ListToolWindow("LabelsListEditor", "Label Lists Editor", 212, 244, true) {
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setGeometry(6, 6, 123, 200);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = list_->font();
    f.setPixelSize(11);
    list_->setFont(f);
    // Makes a button with the given object name, caption and geometry. It is parented to this
    // window, so Qt deletes it along with the window.
    const auto makeButton = [this](const char* name, const char* caption, QRect r) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        return b;
    };
    add_ = makeButton("PushButton1", "Add...", QRect(135, 78, 69, 20));
    edit_ = makeButton("PushButton2", "Edit...", QRect(135, 108, 69, 20));
    delete_ = makeButton("PushButton5", "Delete", QRect(135, 139, 69, 20));
    apply_ = makeButton("PushButton6", "Apply", QRect(111, 216, 80, 20));
    apply_->setDefault(true);
    cancel_ = makeButton("PushButton7", "Cancel", QRect(19, 216, 80, 20));

    // Connects a button to a member handler through a member-function pointer, wrapping the call
    // in guardEvent with the tag "LabelsListEditor.<handler>".
    const auto on = [this](QPushButton* b, const char* where, void (LabelsListEditor::*f)()) {
        connect(b, &QPushButton::clicked, this,
                [this, where, f] { guardEvent(where, [this, f] { (this->*f)(); }); });
    };
    on(add_, "LabelsListEditor.PushButton1_Action", &LabelsListEditor::PushButton1_Action);
    on(edit_, "LabelsListEditor.PushButton2_Action", &LabelsListEditor::PushButton2_Action);
    on(delete_, "LabelsListEditor.PushButton5_Action", &LabelsListEditor::PushButton5_Action);
    // Apply and Cancel do the same thing here: both only close, because nothing is held back for
    // Apply to commit.
    connect(apply_, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    fillList();
}

void LabelsListEditor::fillList() {
    // While Module1().Closing is set, the list is not refilled and keeps whatever it held.
    if (Module1().Closing) return;
    list_->clear();
    const auto lists = RosterStore::program().listNames();
    // When listNames gives no list, or an empty one, the list stays empty with no row selected.
    if (!lists || lists->isEmpty()) return;
    list_->addItems(*lists);
    // The first name is made current, which also selects it, so Edit... and Delete work without a
    // click.
    list_->setCurrentRow(0);
}

// Add...: this window closes and "New List" opens.
void LabelsListEditor::PushButton1_Action() {
    // This window closes before New List opens. New List brings the editor back when it finishes
    // or is cancelled.
    close();
    NewList::showWindow();
}

// Edit...: "Edit List" opens on the selected list and this window closes; nothing
// happens while no list is selected.
void LabelsListEditor::PushButton2_Action() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    if (chosen.isEmpty()) return;
    const QString name = chosen.first()->text();
    // Edit List is opened before this window closes.
    EditList::showFor(name);
    close();
}

// Delete: the selected list's item table and row, at once; its row leaves this window
// only when both are gone.
void LabelsListEditor::PushButton5_Action() {
    // With no selection an OutOfBoundsException is thrown inside catchFailures, which handles it
    // under the tag "deletelist".
    catchFailures("deletelist", [this] {
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        if (chosen.isEmpty()) throw OutOfBoundsException();
        QListWidgetItem* item = chosen.first();
        // If the store refuses the delete, the row stays and the user sees the database trouble
        // message.
        if (!RosterStore::program().deleteList(item->text())) {
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
            return;
        }
        // takeItem detaches the row from the list, and delete frees it.
        delete list_->takeItem(list_->row(item));
        // The current row and the selection are both cleared, so no other list is left selected
        // for a following Delete or Edit...
        list_->setCurrentRow(-1);
        list_->clearSelection();
        // If the main window is open, it refills its list-name chooser so the deleted list
        // disappears there too.
        if (Window1* w = Window1::existing()) w->propagatelistnames();
    });
}

} // namespace dy
