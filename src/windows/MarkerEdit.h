#pragma once
// "Edit Marker": the label of a marker or a checker player, at most two characters. Okay
// answers kMarkerEditOkay with the field's text; Cancel and the close box answer Cancel.
#include "platform/UiServices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dy {

class shapeClass;

constexpr int kMarkerEditCancel = 0;
constexpr int kMarkerEditOkay = 1;

class MarkerEdit : public QDialog {
public:
    MarkerEdit(const QString& label, int selLength, ModalAnswer& answer, QWidget* parent = nullptr);

    QLineEdit* EditField1() const { return editField1_; }
    QPushButton* PushButton1() const { return cancel_; } // Cancel
    QPushButton* PushButton2() const { return okay_; }   // Okay

private:
    ModalAnswer& answer_;
    QLabel* staticText1_ = nullptr;
    QLineEdit* editField1_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* okay_ = nullptr;
};

// Runs the dialog through ui().runModal ("MarkerEdit"); on Okay writes the label into
// `object`, records the change (drawingChanged) and repaints the canvas.
void editMarkerLabel(shapeClass& object, const QString& label, int selLength,
                     const std::function<void()>& drawingChanged);

} // namespace dy
