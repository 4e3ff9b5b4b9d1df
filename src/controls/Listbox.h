#pragma once
// The framework's list box: rows of cells, of which the first `columnCount` are shown and
// further cells are kept but never displayed. Events: "CellBackgroundPaint" (g, row,
// column; also for the empty rows below the last), "CellTextPaint" (g, row, column, x, y;
// False lets the list draw the text in g's fore colour), "CellClick" (row, column, x, y),
// "DoubleClick", "DragRow" (row; True starts a drag carrying dragText).
#include "controls/ControlEvents.h"

#include <QTableWidget>

namespace dy {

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

    // Runs the cell painting of a row and column into g (what the delegate does).
    void paintCell(QPainter& p, const QRect& rect, int row, int column, bool selected);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions actions) override;

private:
    int shown_ = 1;
    int rowHeight_ = 18;
};

} // namespace dy
