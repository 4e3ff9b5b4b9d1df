#pragma once
// The font chooser: a borderless list of the installed fonts, each row in its own face,
// that drops down beside the text panel's font popup. A clicked font becomes the preferred
// font and goes to the selected text boxes; the chooser closes 50 ms later.
#include <QPointer>
#include <QRect>
#include <QWidget>

class QListWidget;
class QTimer;

namespace dy {

class Fontlist : public QWidget {
    Q_OBJECT
public:
    // The open chooser; when none is open, one is built with the fonts installed now,
    // placed beside the font popup and shown; an open one stops the busy wheel that a
    // second click on the popup started. Closing destroys it.
    static Fontlist& instance();
    static Fontlist* existing();

    QListWidget* ListBox1() const { return list_; }
    QTimer* Timer7() const { return timer7_; }

    static constexpr int kRowHeight = 20;

    // A click on a row: the font to the popup, the preferences and the selected text boxes.
    void ListBox1_CellClick(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Fontlist();
    void ListBox1_Open();
    void Event_Open();

    QListWidget* list_ = nullptr;
    QTimer* timer7_ = nullptr;
};

// The chooser's frame for the main window's frame, the popup's rectangle in window
// coordinates and the number of rows: as tall as its rows when they fit (bottoms level),
// else as tall as the window (tops level); its left edge 30 pixels left of the popup's
// right end; 200 wide.
QRect fontlistGeometry(const QRect& window, const QRect& popup, int rows);
// The first visible row that shows the selected row (-1: none): at the top, or as the
// thirteenth row when it lies further down.
int fontlistFirstVisibleRow(int selected);

// Closes every open font chooser (a press on the window or the canvas).
void closeFontlists();

} // namespace dy
