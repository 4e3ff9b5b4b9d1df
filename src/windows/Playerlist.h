#pragma once
// "Player labels": the teams editor. A popup chooses the team, a field holds its name and a
// text area its players, one a line. Add Team and Delete Team store at once; Apply stores
// the name and the players in one transaction, refreshes the main window and closes; a
// refused Apply says so and keeps the window with its edits.
// Modal, but shown without waiting; closing it ends it.
#include "windows/RosterStore.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dy {

class PopupMenu;

// "There is already a team named '<name>'.  Please choose another name."
QString teamNameInUseMessage(const QString& name);

class Playerlist : public QDialog {
public:
    // The window, created when there is none.
    static Playerlist& instance();
    static Playerlist* existing();
    // Edit > Teams: shows the window (brought to the front when it is open).
    static void showWindow();

    bool edited = false;     // the player text changed since the window was made
    bool nameedited = false; // the name field changed

    PopupMenu* PopupMenu1() const { return popup_; }
    QLineEdit* EditField2() const { return nameField_; }
    QPlainTextEdit* EditField1() const { return playersField_; }
    QPushButton* BevelButton1() const { return addButton_; }    // "Add Team"
    QPushButton* BevelButton2() const { return deleteButton_; } // "Delete Team"
    QPushButton* PushButton1() const { return closeButton_; }   // "Close"
    QPushButton* PushButton2() const { return applyButton_; }   // "Apply"

    // The player text in the program's form: one name a line, each ended by a CR.
    QString playerText() const;
    void setPlayerText(const QString& text);

    void propagateteams();
    void addteam(const QString& name);
    void propagateplayers();

    void PopupMenu1_Change();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void PushButton2_Action();
    void PushButton1_Action();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Playerlist();
    void layOut();
    // The team chosen in the popup: its key and stored name.
    std::optional<TeamRow> chosenTeam() const;
    // Says so and answers true when a team other than `except` has the name.
    bool refuseTakenName(const QString& name, std::optional<qint64> except);

    PopupMenu* popup_;
    QLineEdit* nameField_;
    QPlainTextEdit* playersField_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* closeButton_;
    QPushButton* applyButton_;
    QString lastPlayers_;
    QString lastName_;
};

} // namespace dy
