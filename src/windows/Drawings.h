#pragma once
// The library browsers "Drawings" and "Templates" (one class: title and library folder as
// parameters): the documents of the library folder and of its direct subfolders; a click
// opens one on the canvas, empties the undo history and closes the window 250 ms later.
#include <QDialog>
#include <QTimer>

class QPushButton;

namespace dy {

class Listbox;

class Drawings : public QDialog {
public:
    // title "Drawings" / "Templates"; folder "My Drawings" / "My Templates" in the data folder.
    Drawings(QString title, QString folder, QWidget* parent = nullptr);

    Listbox* ListBox1() const { return list_; }
    QPushButton* PushButton1() const { return cancel_; }
    QTimer& Timer1() { return timer1_; }
    bool chosen() const { return chosen_; }

    // The library folder (found ignoring case; it need not exist).
    QString libraryFolder() const;

    void ListBox1_Open();
    void ListBox1_MouseMove(int y);
    bool ListBox1_CellClick(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString folder_;
    Listbox* list_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer timer1_;
    bool chosen_ = false;
};

// File > Open Drawing... and Open Template...: the window, shown modally through
// ui().runModal under its name.
void showDrawings();
void showTemplates();

} // namespace dy
