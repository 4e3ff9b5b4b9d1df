#pragma once
// The framework's list box: rows of cells, of which the first `columnCount` are shown and
// further cells are kept but never displayed. Events: "CellBackgroundPaint" (g, row,
// column; also for the empty rows below the last), "CellTextPaint" (g, row, column, x, y;
// False lets the list draw the text in g's fore colour), "CellClick" (row, column, x, y),
// "DoubleClick" (the row and column hit, -1 where none, as below the last row; x, y),
// "DragRow" (row; True starts a drag carrying dragText), "CellLostFocus" (row, column: an
// in-place edit ended), "DragReorderRows" (row: the dragged row's new
// position, raised before the list moves it; True keeps the rows as they are),
// "KeyRowChange" (row: a key moved the selection).
#include "controls/ControlEvents.h"

#include <QTableWidget>

class QMimeData;
class QTimer;

namespace dy {

// A drag of rows names its list (its object name) under this format, so a drop can tell it
// from text of any other source.
inline constexpr char kListDragFormat[] = "application/x-drillyard-list-rows";
// The list a drag of rows came from; empty for any other drag.
QString draggedOutOf(const QMimeData& data);

class Listbox : public QTableWidget, public EventSource {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);

    // Shown columns; two more hidden cells are kept per row.
    void setShownColumns(int n);
    int shownColumns() const { return shown_; }
    void setDefaultRowHeight(int h);
    int defaultRowHeight() const { return rowHeight_; }

    void addRow(const QStringList& cells);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void deleteAllRows() { setRowCount(0); }

    // Opens a cell for editing in place; "CellLostFocus" follows when the edit ends.
    void editCell(int row, int column);
    // With reordering on, a row dragged up or down within the list moves there.
    void setDragReorderRows(bool on) { reorder_ = on; }
    bool dragReorderRows() const { return reorder_; }
    // Where a reordering drag released at viewport height y drops its row: above the list
    // the first row, below the rows the last; -1 for an empty list.
    int reorderDropRow(int y) const;
    // While a reordering drag is at or beyond the top or bottom edge, the list scrolls a
    // step every kReorderScrollMs.
    static constexpr int kReorderScrollMs = 60;
    // Moves a row (all its cells) so that it ends at index `to`.
    void moveRow(int from, int to);

    // Runs the cell painting of a row and column into g (what the delegate does).
    void paintCell(QPainter& p, const QRect& rect, int row, int column, bool selected);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int shown_ = 1;
    int rowHeight_ = 18;
    bool reorder_ = false;
    int pressRow_ = -1;
    QPoint pressPos_;
    bool reordering_ = false;
    int dragY_ = 0;
    QTimer* scrollTimer_ = nullptr;
    void scrollWhileReordering();
    int editRow_ = -1;
    int editColumn_ = -1;
};

} // namespace dy
