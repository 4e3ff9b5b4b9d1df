// The roster and value-list panels of the main window: their five fillers, the roster
// list's painting, dimming, drag and double click, and the label popups.
#include "app/Module1.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "canvas/NewText.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlEvents.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/ObjectKind.h"
#include "windows/LabelsListEditor.h"
#include "windows/Playerlist.h"
#include "windows/RosterStore.h"
#include "windows/RosterWidgets.h"

namespace dy {

namespace {

// The store over the program's database; none while there is no database.
std::optional<RosterStore> store() {
    if (!Module1().myrealdb) return std::nullopt;
    return RosterStore(*Module1().myrealdb);
}

const QString kSelectPlayer = QStringLiteral("Select Player");
const QString kSelectItem = QStringLiteral("Select Item");
const QString kAvailable = QStringLiteral("1");

// A label's style and its measures in the font it is drawn in, as the canvas's graphics
// give them: its width with the margin, so that it stays on one line.
struct LabelMeasure {
    NewTextStyle style;
    std::int32_t width;
    std::int32_t height;
};

LabelMeasure measureLabel(Window1& w, const QString& text, std::int32_t margin) {
    Graphics& g = w.Canvas1()->graphics();
    const NewTextStyle style = w.newTextStyleFromPanel();
    const std::int32_t width = newLabelWidth(g, style, text, margin);
    return {style, width, g.textHeight()};
}

} // namespace

void Window1::installRosterHandlers() {
    const auto on = [this](const char* name, std::function<bool(EventArgs&)> f) {
        setHandler(QString::fromLatin1(name), [f](QObject*, EventArgs& a) { return f(a); });
    };
    const auto run = [on](const char* name, std::function<void()> f) {
        on(name, [f](EventArgs&) {
            f();
            return false;
        });
    };
    run("PopupMenu3_Change", [this] { PopupMenu3_Change(); });
    on("ListBox1_CellBackgroundPaint",
       [this](EventArgs& a) { return ListBox1_CellBackgroundPaint(*a.g, a.row, a.column); });
    on("ListBox1_CellTextPaint",
       [this](EventArgs& a) { return ListBox1_CellTextPaint(*a.g, a.row, a.column); });
    on("ListBox1_CellClick",
       [this](EventArgs& a) { return ListBox1_CellClick(a.row, a.column, a.x, a.y); });
    on("ListBox1_DragRow", [this](EventArgs& a) { return ListBox1_DragRow(a.dragText); });
    on("ListBox1_DoubleClick", [this](EventArgs& a) {
        ListBox1_DoubleClick(a.row);
        return false;
    });
    run("BevelButton1_Action", [this] { BevelButton1_Action(); });

    run("PopupMenu4_Open", [this] { loadplayerlist(); });
    run("PopupMenu5_Open", [this] { propagatelistnames(); });
    run("PopupMenu6_Open", [this] { propagatelistitems(); });
    run("PopupMenu4_Change", [this] { PopupMenu4_Change(); });
    run("PopupMenu5_Change", [this] { propagatelistitems(); });
    run("PopupMenu6_Change", [this] { PopupMenu6_Change(); });
    // The hand over the popups, the arrow again when the mouse leaves.
    for (const char* popup : {"PopupMenu4", "PopupMenu5", "PopupMenu6"}) {
        const QString name = QString::fromLatin1(popup);
        run((name + QStringLiteral("_MouseEnter")).toLatin1().constData(), [this, name] {
            const CursorPtr hand = handpointer();
            member<PopupMenu>(name)->setCursor(hand ? hand->cursor()
                                                    : QCursor(Qt::PointingHandCursor));
        });
        run((name + QStringLiteral("_MouseExit")).toLatin1().constData(),
            [this, name] { member<PopupMenu>(name)->setCursor(Qt::ArrowCursor); });
    }
}

// Fillers.

void Window1::propagateroster() {
    if (Module1().Closing) return;
    Listbox* list = ListBox1();
    list->deleteAllRows();
    const QString team = PopupMenu3()->currentText();
    auto db = store();
    if (team.isEmpty() || !db) return;
    if (auto players = db->playersOfTeam(team))
        for (const QString& p : *players)
            list->addRow({p, kAvailable});
}

void Window1::propagateteams() {
    if (Module1().Closing) return;
    auto db = store();
    const QStringList teams = db ? db->teamNames().value_or(QStringList()) : QStringList();
    refillPopup(*PopupMenu3(), teams, 0);
    // Choosing row 0 of an empty popup changes nothing; the roster still follows.
    if (teams.isEmpty()) PopupMenu3()->raiseEvent(QStringLiteral("Change"));
}

void Window1::propagatelistnames() {
    if (Module1().Closing) return;
    auto db = store();
    const QStringList lists = db ? db->listNames().value_or(QStringList()) : QStringList();
    refillPopup(*PopupMenu5(), lists, 0);
    // Choosing row 0 of an empty popup changes nothing; the item popup still follows.
    if (lists.isEmpty()) PopupMenu5()->raiseEvent(QStringLiteral("Change"));
}

void Window1::propagatelistitems() {
    if (Module1().Closing) return;
    auto db = store();
    const QString list = PopupMenu5()->currentText();
    const QStringList items =
        db && !list.isEmpty() ? db->listItems(list).value_or(QStringList()) : QStringList();
    refillPopup(*PopupMenu6(), QStringList{kSelectItem} + items, items.isEmpty() ? -1 : 0);
}

void Window1::loadplayerlist() {
    if (Module1().Closing) return;
    auto db = store();
    const QStringList players = db ? db->allPlayers().value_or(QStringList()) : QStringList();
    if (players.isEmpty())
        refillPopup(*PopupMenu4(), {}, -1);
    else
        refillPopup(*PopupMenu4(), QStringList{kSelectPlayer} + players, 0);
}

// The roster panel.

void Window1::PopupMenu3_Change() {
    propagateroster();
}

bool Window1::ListBox1_CellBackgroundPaint(Graphics& g, int row, int) {
    if (row >= ListBox1()->rowCount())
        g.setForeColor(Color(0xA3A3A3u));
    else if (row % 2 == 0)
        g.setForeColor(Color(0xDDEFF8u));
    else
        return false;
    g.fillRect(0, 0, g.width(), g.height());
    return false;
}

bool Window1::ListBox1_CellTextPaint(Graphics& g, int row, int column) {
    Listbox* list = ListBox1();
    const QTableWidgetItem* cell = list->item(row, 0);
    const bool selected = cell && cell->isSelected();
    if (column == 0 && list->cell(row, 1) == kAvailable)
        g.setForeColor(selected ? Color(0xFFFFFFu) : Color(0x000000u));
    else
        g.setForeColor(Color(200, 200, 200));
    return false;
}

bool Window1::ListBox1_CellClick(int, int, int x, int y) {
    Module1().dragplayerdeltax = x;
    Module1().dragplayerdeltay = y;
    return false;
}

// The drag carries the name of the last selected available row.
bool Window1::ListBox1_DragRow(QString& dragText) {
    Listbox* list = ListBox1();
    for (int r = 0; r < list->rowCount(); ++r) {
        const QTableWidgetItem* cell = list->item(r, 0);
        if (cell && cell->isSelected() && list->cell(r, 1) == kAvailable)
            dragText = list->cell(r, 0);
    }
    return true;
}

void Window1::BevelButton1_Action() {
    Listbox* list = ListBox1();
    for (int r = 0; r < list->rowCount(); ++r) {
        const QTableWidgetItem* cell = list->item(r, 0);
        if (!cell || !cell->isSelected()) continue;
        list->setCell(r, 1, list->cell(r, 1) == kAvailable ? QStringLiteral("0") : kAvailable);
    }
}

// Places the current row's name as a label centred on the canvas, the only selected object.
// A double click below the last row hits none and places nothing: the list keeps its
// current row after a click there has cleared the selection.
void Window1::ListBox1_DoubleClick(int hitRow) {
    catchFailures("doubleclickplayer", [this, hitRow] {
        Listbox* list = ListBox1();
        if (hitRow < 0) return;
        const int row = list->currentRow();
        if (row < 0 || row >= list->rowCount()) return;
        QString name = list->cell(row, 0);
        name.remove(QChar(0));
        drawCanvasClass& canvas = Canvas1()->model();
        canvas.DeselectAll();
        const LabelMeasure m = measureLabel(*this, name, 2);
        const std::int32_t w = m.width;
        canvas.addObject(ObjectKind::text, 0, 0, w, m.height);
        shapeClass& label = *canvas.objectList[canvas.objectCount()];
        label.text = name;
        giveTextStyle(label, m.style);
        label.width = w;
        label.wrapwidth = w;
        label.height = m.height;
        label.left = toInt32(Canvas1()->width() / 2.0 - label.width / 2.0);
        label.top = toInt32(Canvas1()->height() / 2.0 - label.height / 2.0);
        label.pictureobject = true;
        label.fillclr = label.fillclr == white ? Black : Colorcanvas3()->wellcolor;
        canvas.objectList[canvas.objectCount()]->selected = true;
        Canvas1()->redraw();
    });
}

// The label popups.

void Window1::PopupMenu4_Change() {
    placePopupLabel(PopupMenu4(), false);
}

void Window1::PopupMenu6_Change() {
    placePopupLabel(PopupMenu6(), true);
}

// A player's name is as wide as it measures (plus 4, more where it would still wrap), a list
// item 100 pixels; both land
// at (150, 250) and end unselected.
void Window1::placePopupLabel(PopupMenu* popup, bool fixedWidth) {
    if (popup->currentIndex() < 1) return;
    const QString text = popup->currentText();
    drawCanvasClass& canvas = Canvas1()->model();
    canvas.DeselectAll();
    const LabelMeasure m = measureLabel(*this, text, 4);
    const std::int32_t w = fixedWidth ? 100 : m.width;
    canvas.addObject(ObjectKind::text, 150, 250 + m.height, w, m.height);
    shapeClass& label = *canvas.objectList[canvas.objectCount()];
    label.left = 150;
    label.top = 250;
    label.width = w;
    label.wrapwidth = w;
    label.height = m.height;
    giveTextStyle(label, m.style);
    label.pictureobject = true;
    label.text = text;
    popup->setListIndex(0);
    label.fillclr = label.fillclr == white ? Black : textcolor;
    canvas.objectList[canvas.objectCount()]->selected = true;
    Canvas1()->redraw();
    Clearbuttonsnfields();
}

// Edit > Teams and Edit > Label Lists.

bool Window1::_EditPlayerNames_Action() {
    Playerlist::showWindow();
    return true;
}

bool Window1::_EditLabelLists_Action() {
    LabelsListEditor::showWindow();
    return true;
}

} // namespace dy
