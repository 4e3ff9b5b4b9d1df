#pragma once
// "Define New Folder": makes a subfolder, one level deep, in "My Drawings" or, when `type`
// is "Template" in any letter case, "My Templates". The name field takes at most 32
// characters that may stand in a file name; a refused key plays the ding.
#include <QDialog>

class QPushButton;

namespace dy {

class ControlSurface;
class MaskedField;

class NewFolder : public QDialog {
public:
    explicit NewFolder(QWidget* parent = nullptr);

    QString type;

    MaskedField* EditField1() const { return name_; }
    QPushButton* PushButton1() const { return okay_; }   // Okay
    QPushButton* PushButton2() const { return cancel_; } // Cancel

    // The library folder the dialog makes its folder in (it need not exist).
    QString libraryFolder() const;

    void PushButton1_Action();

private:
    void Canvas1_Paint(class Graphics& g);

    ControlSurface* icon_ = nullptr;
    MaskedField* name_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog modally through ui().runModal ("NewFolder") with `type`.
void showNewFolder(const QString& type);

} // namespace dy
