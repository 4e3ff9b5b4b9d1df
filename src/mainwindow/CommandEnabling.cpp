/*
 * Decides which menu items are enabled from the canvas's objects, its document binding, its pitch
 * type and the window's undo counters. Event_EnableMenuItems copies the undo counters into an
 * UndoState and passes the shared menu bar and canvas model to applyCommandEnabling. That function
 * scans the objects once for the kinds present, then sets each item in a fixed order. Items set
 * through enableIf are only ever switched on, while enableWhen sets them either way. A name
 * missing from the bar throws NilObjectException, which ends the pass with the later items left
 * untouched.
 */
#include "mainwindow/CommandEnabling.h"

#include "app/MenuTable.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/TacticalCommands.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/MenuModel.h"
#include "shapes/ObjectKind.h"

namespace dy {
namespace {

// The pitch types with a goal on each side, for the mark items.
bool goalAbove(std::int32_t t) {
    return t == 0 || t == 1 || t == 2 || t == 4 || t == 5;
}
// Pitch type 0 passes both goalAbove and goalBelow, so both the Above and Below mark items can
// enable on it; type 3 passes only goalLeft.
bool goalBelow(std::int32_t t) {
    return t == 0 || t == 6 || t == 7;
}
bool goalLeft(std::int32_t t) {
    return t == 3;
}

// The items the selection enables.
constexpr const char* kSelectionItems[] = {
    "ObjectDelete",       "ObjectDuplicate",   "ObjectGroup",
    "ObjectLock",         "ObjectMoveforward", "ObjectMovetofront",
    "ObjectSendbackward", "ObjectSendtoback",  "ObjectUnlock",
};

} // namespace

void applyCommandEnabling(MenuBar& bar, const drawCanvasClass& canvas, const UndoState& undo) {
    auto item = [&bar](const char* name) -> MenuItem& {
        MenuItem* found = bar.find(QLatin1String(name));
        if (!found) throw NilObjectException(name);
        return *found;
    };
    auto enableWhen = [&](const char* name, bool on) { item(name).setEnabled(on); };
    // A false condition leaves the item as it was, so this pass alone never disables these items.
    auto enableIf = [&](const char* name, bool on) {
        if (on) item(name).setEnabled(true);
    };

    bool attacker = false, defender = false, flag = false, cone = false;
    for (const ShapePtr& o : canvas.objectList) {
        // checkNotNil throws on a null entry before any item has been set.
        switch (checkNotNil(o)->kindCode()) {
        case ObjectKind::attacker:
            attacker = true;
            break;
        case ObjectKind::defender:
            defender = true;
            break;
        case ObjectKind::flag:
            flag = true;
            break;
        case ObjectKind::cone:
            cone = true;
            break;
        default:
            break;
        }
    }
    const std::int32_t count = canvas.objectCount();
    const bool untitled = canvas.theDocument.isEmpty();
    const std::int32_t pitch = canvas.fieldtype;

    enableIf("EditSelectAll", count > 0);
    // A bound drawing can be saved empty too: its deleted objects must not come back.
    enableIf("FileSave", count > 0 || !untitled);
    enableIf("FileClose", !untitled);
    enableWhen("FilePrint", true);
    enableWhen("FileOpen", true);
    enableIf("FileSaveasTemplate", untitled);
    enableWhen("EditSelectAllAttackers", attacker);
    enableWhen("EditSelectallDefenders", defender);
    enableWhen("EditSelectallFlags", flag);
    enableWhen("EditSelectallCones", cone);
    enableWhen("MarkAllAttackersAbove", attacker && goalAbove(pitch));
    enableWhen("MarkSelectedAttackersAbove", attacker && goalAbove(pitch));
    enableWhen("MarkAllAttackersBelow", attacker && goalBelow(pitch));
    enableWhen("MarkSelectedAttackersBelow", attacker && goalBelow(pitch));
    enableWhen("MarkAllAttackersLeft", attacker && goalLeft(pitch));
    enableWhen("MarkSelectedAttackersLeft", attacker && goalLeft(pitch));
    // The Background marks follow the pitch, however it changed (a document, undo, the
    // preferences).
    applyBackgroundChecks(bar, pitch);

    const bool selection = canvas.thereisaselection();
    for (const char* name : kSelectionItems)
        enableWhen(name, selection);
    enableWhen("ObjectLockAll", count > 0);
    enableWhen("ObjectUnlockAll", count > 0);

    bool groupSelected = false;
    // The loop does not stop early; one selected group is enough to enable Ungroup.
    for (const GroupPtr& g : canvas.grouplist)
        if (checkNotNil(g)->selected) groupSelected = true;
    enableWhen("ObjectUngroup", groupSelected);

    // For example, position 3 with 5 snapshots enables Undo; position 5 with 5 snapshots needs a
    // pending change; with 0 snapshots a pending change alone does not enable it.
    enableWhen("EditUndo",
               undo.position < undo.snapshots || (undo.changePending && undo.snapshots > 0));
    // Position 1 or 0 keeps Redo disabled, and so does any pending change.
    enableWhen("EditRedo", undo.position >= 2 && !undo.changePending);
}

void Window1::Event_EnableMenuItems() {
    const drawCanvasClass& canvas = Canvas1()->model();
    UndoState undo;
    undo.position = undocurrentposition;
    undo.snapshots = undos.ubound();
    undo.changePending = changePending();
    applyCommandEnabling(Menu::instance(), canvas, undo);
}

} // namespace dy
