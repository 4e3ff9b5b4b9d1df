#pragma once
// "Edit Formations": the formations editor, one at a time, not modal. Edit puts the selected
// stored formation on the emptied canvas (after the save offer) and the user moves its
// players with the canvas's own editing; Save and Close writes their positions back to the
// formations table. Cancel, Close and the title bar's close end an edit and empty the canvas.
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace dy {

class EditFormationsWindow : public QWidget {
public:
    // The open editor, made (centred, first row selected) when there is none.
    static EditFormationsWindow& instance();
    // The open editor, or null; never makes one.
    static EditFormationsWindow* existing();
    // Shows the editor, making it when needed; an open one comes to the front unchanged.
    static void showWindow();

    QString forminedit; // the formation key in edit ("442attack"); empty when none

    QListWidget* ListBox1() const { return list_; }
    QPushButton* PushButton1() const { return edit_; } // "Edit"
    QLabel* StaticText1() const { return text_; }
    QPushButton* PushButton2() const { return save_; }   // "Save and Close"
    QPushButton* PushButton3() const { return cancel_; } // "Cancel"
    QPushButton* PushButton4() const { return close_; }  // "Close"

    // Edit, Save and Close, Cancel, Close.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    // True (the click is taken) while the canvas is in edit.
    bool ListBox1_CellClick() const;
    // The window without an edit: no key in edit, "Save and Close" disabled under its own
    // caption. Run when an edit ends, here or by a command of the main window.
    void showEditEnded();

    // "442 Attack" gives "442attack".
    static QString formationKey(const QString& rowText);
    // The formation name Edit placed (pitch prefix and key), written by Save and Close.
    const QString& nameInEdit() const { return nameInEdit_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit EditFormationsWindow(QWidget* parent);
    // Ends an edit in progress: the canvas leaves edit mode and is emptied.
    void endEdit();

    QString nameInEdit_;
    QListWidget* list_ = nullptr;
    QPushButton* edit_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace dy
