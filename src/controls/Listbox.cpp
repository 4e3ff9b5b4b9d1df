/*
 * Implements the list box on top of QTableWidget. A delegate routes every cell's painting into
 * paintCell, which offers it to the holder as CellBackgroundPaint and CellTextPaint before drawing
 * the defaults. The mouse, key, edit and drag overrides turn Qt's input into the holder's events.
 * Each row keeps two hidden cells past the shown columns. Reordering works in three steps: a left
 * press records pressRow_ and pressPos_; moving beyond the drag distance sets reordering_ and
 * scrolls near the edges on a timer; the release moves the row unless the holder keeps it.
 */
#include "controls/Listbox.h"

#include "controls/EventGuard.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

namespace dy {

namespace {

// Every row carries this many cells beyond the shown columns; they stay hidden but keep their text
// for cell().
constexpr int kHiddenCells = 2;

// Hands each cell's painting to the list, so delegate-painted cells and the filler rows of
// paintEvent both go through paintCell.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(Listbox* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        list_->paintCell(*p, option.rect, index.row(), index.column(),
                         option.state & QStyle::State_Selected);
    }

private:
    Listbox* list_;
};

} // namespace

// Edit triggers are off, so cells open only through editCell; the horizontal scroll bar is off
// because the shown columns stretch to the width.
Listbox::Listbox(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(false);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One shown column means three columns exist: column 0 shown, columns 1 and 2 hidden.
    setShownColumns(1);
    setDefaultRowHeight(18);
}

void Listbox::setShownColumns(int n) {
    // Values below 1 become 1. With n = 2 the table has 4 columns, and columns 2 and 3 are hidden.
    shown_ = qMax(1, n);
    setColumnCount(shown_ + kHiddenCells);
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, c >= shown_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void Listbox::setDefaultRowHeight(int h) {
    rowHeight_ = h;
    // A minimum of 1 lets heights below the style's usual minimum take effect; rowHeight_ also
    // sizes the filler rows and the edge zone for reorder scrolling.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(h);
}

void Listbox::addRow(const QStringList& cells) {
    const int row = rowCount();
    // Every column, hidden ones included, gets an item; missing cells become empty strings, and
    // cells past the column count are dropped.
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
}

QString Listbox::cell(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    // Empty for a missing item, including a row or column out of range.
    return it ? it->text() : QString();
}

void Listbox::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

void Listbox::paintCell(QPainter& p, const QRect& rect, int row, int column, bool selected) {
    p.save();
    // Moves the origin to the cell and clips to it, so handlers draw from (0, 0) in cell
    // coordinates and cannot spill into neighbouring cells.
    p.translate(rect.topLeft());
    p.setClipRect(QRect(0, 0, rect.width(), rect.height()));
    Graphics g(&p, rect.width(), rect.height());
    EventArgs a;
    a.g = &g;
    a.row = row;
    a.column = column;
    // True means the handler painted the background; False or a throw (guardEvent's fallback)
    // leaves the selection highlight to the list.
    const bool painted = guardEvent("Listbox.CellBackgroundPaint", [&] {
        return raiseEvent(QStringLiteral("CellBackgroundPaint"), a);
    });
    if (!painted && selected) p.fillRect(0, 0, rect.width(), rect.height(), palette().highlight());
    // Thin horizontal grid line.
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    p.drawLine(0, rect.height() - 1, rect.width() - 1, rect.height() - 1);

    // Filler rows past the last get only a background and a grid line, never text.
    if (row < rowCount()) {
        g.setForeColor(selected ? Color::fromQColor(palette().highlightedText().color())
                                : Color(0u));
        const QFont f = font();
        g.setTextFont(f.family());
        // pixelSize() is -1 for fonts sized in points, hence the fallback of 12.
        g.setTextSize(f.pixelSize() > 0 ? f.pixelSize() : 12);
        a.x = 4;
        // Centres the ascent vertically: a height of 18 and an ascent of 12 give a baseline of (18
        // + 12) / 2 - 1 = 14.
        a.y = (rect.height() + g.textAscent()) / 2 - 1;
        const bool drew = guardEvent("Listbox.CellTextPaint", [&] {
            return raiseEvent(QStringLiteral("CellTextPaint"), a);
        });
        if (!drew) g.drawString(cell(row, column), a.x, a.y);
    }
    p.restore();
}

void Listbox::paintEvent(QPaintEvent* e) {
    // The base class paints the real rows first; the filler loop then paints the empty area below
    // them.
    QTableWidget::paintEvent(e);
    // The rows below the last get their background painted too.
    QPainter p(viewport());
    const int top =
        rowCount() > 0 ? rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1) : 0;
    // Filler rows carry the row numbering on past rowCount and use rowHeight_, one full-width cell
    // each, down to the viewport bottom.
    for (int row = rowCount(), y = top; y < viewport()->height(); ++row, y += rowHeight_)
        paintCell(p, QRect(0, y, viewport()->width(), rowHeight_), row, 0, false);
}

void Listbox::mousePressEvent(QMouseEvent* e) {
    // Base class first, so the selection has already moved when CellClick is raised.
    QTableWidget::mousePressEvent(e);
    const QPoint pos = e->position().toPoint();
    const int row = rowAt(pos.y()), column = columnAt(pos.x());
    // Each press starts afresh; only a left press can begin a reorder.
    reordering_ = false;
    pressRow_ = e->button() == Qt::LeftButton ? row : -1;
    pressPos_ = pos;
    if (row < 0 || column < 0) return;
    const QRect r = visualRect(model()->index(row, column));
    EventArgs a;
    a.row = row;
    a.column = column;
    // Relative to the clicked cell's top-left corner, unlike DoubleClick, which reports viewport
    // coordinates.
    a.x = pos.x() - r.left();
    a.y = pos.y() - r.top();
    guardEvent("Listbox.CellClick", [&] { return raiseEvent(QStringLiteral("CellClick"), a); });
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    const QPoint pos = e->position().toPoint();
    EventArgs a;
    a.row = rowAt(pos.y());
    a.column = columnAt(pos.x());
    a.x = pos.x();
    a.y = pos.y();
    guardEvent("Listbox.DoubleClick", [&] { return raiseEvent(QStringLiteral("DoubleClick"), a); });
}

void Listbox::mouseMoveEvent(QMouseEvent* e) {
    if (reorder_ && pressRow_ >= 0 && (e->buttons() & Qt::LeftButton)) {
        // Reordering starts only once the pointer is at least the platform drag distance
        // (Manhattan length) from the press.
        if (!reordering_ && (e->position().toPoint() - pressPos_).manhattanLength() >=
                                QApplication::startDragDistance())
            reordering_ = true;
        if (reordering_) {
            setCursor(Qt::ClosedHandCursor);
            dragY_ = e->position().toPoint().y();
            scrollWhileReordering();
            // While reordering, the base class is skipped, so no rubber-band selection or item
            // drag begins.
            return;
        }
    }
    QTableWidget::mouseMoveEvent(e);
}

void Listbox::mouseReleaseEvent(QMouseEvent* e) {
    if (!reordering_) {
        pressRow_ = -1;
        QTableWidget::mouseReleaseEvent(e);
        return;
    }
    reordering_ = false;
    if (scrollTimer_) scrollTimer_->stop();
    unsetCursor();
    const int from = pressRow_;
    pressRow_ = -1;
    const int to = reorderDropRow(e->position().toPoint().y());
    // A press outside the rows, an empty list, or a release on the same row moves nothing and
    // raises nothing.
    if (from < 0 || from >= rowCount() || to < 0 || to == from) return;
    EventArgs a;
    a.row = to;
    // True keeps the rows; False, or a throwing handler, lets the list move the row and select it.
    const bool kept = guardEvent("Listbox.DragReorderRows",
                                 [&] { return raiseEvent(QStringLiteral("DragReorderRows"), a); });
    if (kept) return;
    moveRow(from, to);
    setCurrentCell(to, 0);
}

int Listbox::reorderDropRow(int y) const {
    if (rowCount() == 0) return -1;
    // Above the list is the first row, below it the last, whatever part is scrolled into view.
    if (y < 0) return 0;
    // Beyond the viewport bottom, or in the blank area under the rows, the drop goes to the last
    // row: with 3 rows, any y below the third row yields 2.
    const int row = y < viewport()->height() ? rowAt(y) : -1;
    return row >= 0 ? row : rowCount() - 1;
}

void Listbox::scrollWhileReordering() {
    // The edge zone is half a row and at least 1 pixel: a rowHeight_ of 18 gives 9, so a dragY_
    // below 9 scrolls up and one at or beyond height - 9 scrolls down.
    const int edge = qMax(1, rowHeight_ / 2);
    const int step = dragY_ < edge ? -1 : dragY_ >= viewport()->height() - edge ? 1 : 0;
    if (!reordering_ || step == 0) {
        if (scrollTimer_) scrollTimer_->stop();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + step * bar->singleStep());
    // Created once and kept. Each tick calls this method again with the last dragY_, so scrolling
    // continues while the pointer rests at the edge.
    if (!scrollTimer_) {
        scrollTimer_ = new QTimer(this);
        scrollTimer_->setInterval(kReorderScrollMs);
        connect(scrollTimer_, &QTimer::timeout, this, [this] {
            guardEvent("Listbox.ReorderScroll", [this] { scrollWhileReordering(); });
        });
    }
    if (!scrollTimer_->isActive()) scrollTimer_->start();
}

void Listbox::moveRow(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to) return;
    QList<QTableWidgetItem*> cells;
    // Items are taken out before removeRow so they are not deleted with the row.
    for (int c = 0; c < columnCount(); ++c)
        cells << takeItem(from, c);
    removeRow(from);
    // to is an index after the removal, so the row ends exactly there: moving row 0 to 2 among
    // three rows removes it and inserts it at 2, the end.
    insertRow(to);
    for (int c = 0; c < columnCount(); ++c)
        setItem(to, c, cells[c] ? cells[c] : new QTableWidgetItem);
}

void Listbox::keyPressEvent(QKeyEvent* e) {
    const int before = currentRow();
    QTableWidget::keyPressEvent(e);
    // KeyRowChange is raised only when a key moved the current row to a valid row.
    if (currentRow() == before || currentRow() < 0) return;
    EventArgs a;
    a.row = currentRow();
    guardEvent("Listbox.KeyRowChange",
               [&] { return raiseEvent(QStringLiteral("KeyRowChange"), a); });
}

void Listbox::editCell(int row, int column) {
    QTableWidgetItem* it = item(row, column);
    if (!it) return;
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    // Remembered so closeEditor can name the cell; only edits opened here raise CellLostFocus.
    editRow_ = row;
    editColumn_ = column;
    editItem(it);
}

void Listbox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableWidget::closeEditor(editor, hint);
    if (editRow_ < 0) return;
    EventArgs a;
    // exchange clears the remembered cell, so a later closeEditor from any other edit raises
    // nothing.
    a.row = std::exchange(editRow_, -1);
    a.column = std::exchange(editColumn_, -1);
    guardEvent("Listbox.CellLostFocus",
               [&] { return raiseEvent(QStringLiteral("CellLostFocus"), a); });
}

QString draggedOutOf(const QMimeData& data) {
    // QMimeData answers empty data for an absent format, so any other drag gives an empty string.
    return QString::fromUtf8(data.data(QString::fromLatin1(kListDragFormat)));
}

void Listbox::startDrag(Qt::DropActions) {
    EventArgs a;
    a.row = currentRow();
    const bool go =
        guardEvent("Listbox.DragRow", [&] { return raiseEvent(QStringLiteral("DragRow"), a); });
    // False or a throw cancels the drag before anything is created.
    if (!go) return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    if (!a.dragText.isEmpty()) data->setText(a.dragText); // no text: nothing to drop
    // The list's object name lets a drop tell which list the rows came from.
    data->setData(QString::fromLatin1(kListDragFormat), objectName().toUtf8());
    drag->setMimeData(data);
    // The drag runs its own event loop until the drop: counted as a handler at work, so a
    // drawing handed over meanwhile waits for the drop.
    const GuardedScope dragging;
    drag->exec(Qt::CopyAction);
}

} // namespace dy
