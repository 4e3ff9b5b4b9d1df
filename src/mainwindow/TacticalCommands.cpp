// The Tactical menu (formations, marking, group all) and View > Background: every item's
// handler runs its row of one table.
#include "mainwindow/TacticalCommands.h"

#include "app/FormationNames.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "canvas/Formations.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Database.h"
#include "platform/Failures.h"
#include "platform/MenuModel.h"
#include "shapes/ObjectKind.h"

namespace dy {

namespace {

// Each row's action kind: which TacticalRow fields runTacticalItem reads, and what it does with
// them.
enum class Does { EnableItem, EnableUnlessNoPitch, Place, Background, Mark, GroupAll };

// Rows are aggregate-initialised in field order (item, does, key, code, direction, all). The
// defaults let a row list only the fields its action reads.
struct TacticalRow {
    const char* item;
    Does does;
    const char* key = "";                           // Place: the formation key
    std::int32_t code = 0;                          // Background: pitch type; GroupAll: kind
    MarkDirection direction = MarkDirection::Above; // Mark
    bool all = false;                               // Mark: every attacker, selected or not
};

// Short names that keep each Mark row on one line.
constexpr auto Above = MarkDirection::Above;
constexpr auto Below = MarkDirection::Below;
constexpr auto Left = MarkDirection::Left;

// clang-format off
const TacticalRow kTacticalRows[] = {
    {"Insertformation", Does::EnableItem},
    {"Set442", Does::EnableItem},
    {"Set443", Does::EnableItem},
    {"Set343", Does::EnableItem},
    {"Set352", Does::EnableItem},
    {"Set451", Does::EnableItem},
    {"Offensive442", Does::Place, "442attack"},
    {"Defensive442", Does::Place, "442defend"},
    {"Offensive433", Does::Place, "433attack"},
    {"Defensive433", Does::Place, "433defend"},
    {"Offensive343", Does::Place, "343attack"},
    {"Defensive343", Does::Place, "343defend"},
    {"Offensive352", Does::Place, "352attack"},
    {"Defensive352", Does::Place, "352defend"},
    {"Offensive451", Does::Place, "451attack"},
    {"Defensive451", Does::Place, "451defend"},
    {"TacticalGroupAllAttackers", Does::GroupAll, "", ObjectKind::attacker},
    {"TacticalGroupAllDefenders", Does::GroupAll, "", ObjectKind::defender},
    {"TacticalMarkSelectedPlayers", Does::EnableUnlessNoPitch},
    {"TacticalMarkAllPlayers", Does::EnableUnlessNoPitch},
    {"MarkSelectedAttackersAbove", Does::Mark, "", 0, Above, false},
    {"MarkAllAttackersAbove", Does::Mark, "", 0, Above, true},
    {"MarkSelectedAttackersBelow", Does::Mark, "", 0, Below, false},
    {"MarkAllAttackersBelow", Does::Mark, "", 0, Below, true},
    {"MarkSelectedAttackersLeft", Does::Mark, "", 0, Left, false},
    {"MarkAllAttackersLeft", Does::Mark, "", 0, Left, true},
    {"ViewBackground", Does::EnableItem},
    {"BackgroundFullField", Does::Background, "", 0},
    {"BackgroundHalfField", Does::Background, "", 1},
    {"BackgroundPenaltyArea", Does::Background, "", 2},
    {"BackgroundPenaltyAreavert", Does::Background, "", 3},
    {"BackgroundQuadupperleft", Does::Background, "", 4},
    {"BackgroundQuadupperright", Does::Background, "", 5},
    {"BackgroundQuadlowerleft", Does::Background, "", 6},
    {"BackgroundQuadlowerright", Does::Background, "", 7},
    {"BackgroundNone", Does::Background, "", 8},
};
// clang-format on

const TacticalRow& rowOf(const char* item) {
    // Linear search by exact string match. The name must match a row's item character for
    // character, or OutOfBoundsException is thrown with that name.
    for (const TacticalRow& r : kTacticalRows)
        if (qstrcmp(r.item, item) == 0) return r;
    throw OutOfBoundsException(item);
}

// An item the menu does not hold is skipped without error. Enabling is the only change made here;
// nothing here disables.
void enableItem(const char* name) {
    if (MenuItem* m = Menu::instance().find(QString::fromLatin1(name))) m->setEnabled(true);
}

// Looks up the item's row and performs its action on the canvas model. It returns false for every
// row.
bool runTacticalItem(Window1& w, const char* item) {
    const TacticalRow& r = rowOf(item);
    drawCanvasClass& canvas = w.Canvas1()->model();
    switch (r.does) {
    case Does::EnableItem:
        enableItem(r.item);
        break;
    case Does::EnableUnlessNoPitch:
        // 8 is the code the BackgroundNone row sets. With no pitch, the two marking submenus are
        // therefore not enabled.
        if (canvas.fieldtype != 8) enableItem(r.item);
        break;
    case Does::Place:
        // The formation name is built from the current pitch type and the row's key. For example,
        // Defensive433 with fieldtype 1 asks for formationName(1, "433defend") and places it from
        // Module1's database.
        canvas.placeformation(Module1().myrealdb.get(),
                              formationName(canvas.fieldtype, QString::fromLatin1(r.key)));
        canvas.redraw();
        break;
    case Does::Background:
        // havedragged is raised only on a real change, so re-choosing the shown background leaves
        // nothing for the undo timer. For example, fieldtype 2 then BackgroundHalfField (code 1)
        // raises it, while BackgroundPenaltyArea (code 2) does not.
        if (canvas.fieldtype != r.code) w.havedragged = true;
        canvas.fieldtype = r.code;
        // The check marks follow the new fieldtype before the redraw, so the menu and the pitch
        // agree.
        applyBackgroundChecks(Menu::instance(), r.code);
        canvas.redraw();
        break;
    case Does::Mark:
        // all is true for the MarkAll rows, which act on every player of that kind, selected or
        // not. The direction comes from the row.
        canvas.markAttackers(r.direction, r.all);
        break;
    case Does::GroupAll:
        // For GroupAll rows, code holds an object kind, not a pitch type.
        canvas.groupAllOfKind(r.code);
        break;
    }
    return false;
}

} // namespace

void applyBackgroundChecks(MenuBar& bar, std::int32_t fieldtype) {
    if (fieldtype < 0 || fieldtype > 8) return;
    // Codes 0 to 8 each appear in exactly one Background row, so a valid code leaves one item
    // checked and the rest unchecked. Items missing from the bar are skipped.
    for (const TacticalRow& r : kTacticalRows)
        if (r.does == Does::Background)
            if (MenuItem* m = bar.find(QString::fromLatin1(r.item)))
                m->setChecked(r.code == fieldtype);
}

// Brings the marks in line with the canvas's current fieldtype, whatever set it.
void Window1::setthebackgrounfieldmenucheck() {
    applyBackgroundChecks(Menu::instance(), Canvas1()->model().fieldtype);
}

// Defines Window1::_name_Action for one menu item. The stringized name is the key rowOf looks up,
// so each name listed below needs a row spelled the same way, or the first click throws.
#define DY_TACTICAL_ITEM(name)                                                                     \
    bool Window1::_##name##_Action() {                                                             \
        return runTacticalItem(*this, #name);                                                      \
    }
// One handler per row of kTacticalRows.
DY_TACTICAL_ITEM(Insertformation)
DY_TACTICAL_ITEM(Set442)
DY_TACTICAL_ITEM(Set443)
DY_TACTICAL_ITEM(Set343)
DY_TACTICAL_ITEM(Set352)
DY_TACTICAL_ITEM(Set451)
DY_TACTICAL_ITEM(Offensive442)
DY_TACTICAL_ITEM(Defensive442)
DY_TACTICAL_ITEM(Offensive433)
DY_TACTICAL_ITEM(Defensive433)
DY_TACTICAL_ITEM(Offensive343)
DY_TACTICAL_ITEM(Defensive343)
DY_TACTICAL_ITEM(Offensive352)
DY_TACTICAL_ITEM(Defensive352)
DY_TACTICAL_ITEM(Offensive451)
DY_TACTICAL_ITEM(Defensive451)
DY_TACTICAL_ITEM(TacticalGroupAllAttackers)
DY_TACTICAL_ITEM(TacticalGroupAllDefenders)
DY_TACTICAL_ITEM(TacticalMarkSelectedPlayers)
DY_TACTICAL_ITEM(TacticalMarkAllPlayers)
DY_TACTICAL_ITEM(MarkSelectedAttackersAbove)
DY_TACTICAL_ITEM(MarkAllAttackersAbove)
DY_TACTICAL_ITEM(MarkSelectedAttackersBelow)
DY_TACTICAL_ITEM(MarkAllAttackersBelow)
DY_TACTICAL_ITEM(MarkSelectedAttackersLeft)
DY_TACTICAL_ITEM(MarkAllAttackersLeft)
DY_TACTICAL_ITEM(ViewBackground)
DY_TACTICAL_ITEM(BackgroundFullField)
DY_TACTICAL_ITEM(BackgroundHalfField)
DY_TACTICAL_ITEM(BackgroundPenaltyArea)
DY_TACTICAL_ITEM(BackgroundPenaltyAreavert)
DY_TACTICAL_ITEM(BackgroundQuadupperleft)
DY_TACTICAL_ITEM(BackgroundQuadupperright)
DY_TACTICAL_ITEM(BackgroundQuadlowerleft)
DY_TACTICAL_ITEM(BackgroundQuadlowerright)
DY_TACTICAL_ITEM(BackgroundNone)
#undef DY_TACTICAL_ITEM

} // namespace dy
