#pragma once
// The modal editors that a double click on a drawing object opens. They are windows, so
// the window layer installs them; the model only asks through this interface. Until one
// is installed (tests, the model alone), PlaceholderShapeEditors answers: the label editor
// changes nothing, the text dialog is closed without a button.
#include "platform/UiServices.h"

#include <QString>
#include <memory>

namespace dy {

class shapeClass;

class ShapeEditors {
public:
    virtual ~ShapeEditors() = default;
    // The label editor ("Edit Marker") on a marker or player: its field holds label with
    // selLength characters selected from the start. Returns when it has closed; on OK it
    // has written the label into the object and recorded the change.
    virtual void editLabel(shapeClass& object, const QString& label, int selLength) = 0;
    // Shows the "Edit Textblock" dialog modally with text, all of it selected; OK writes
    // answer (code kTextDialogOK, the edited text), Cancel leaves it.
    virtual void showTextDialog(const QString& text, ModalAnswer& answer) = 0;
    // The drawing changed outside a mouse gesture (the undo history records it).
    virtual void drawingChanged() = 0;
};

constexpr int kTextDialogOK = 1;
constexpr int kTextDialogCancel = 0;
inline const QString kTextDialogName = QStringLiteral("askTextDialog");

class PlaceholderShapeEditors : public ShapeEditors {
public:
    void editLabel(shapeClass&, const QString&, int) override {}
    void showTextDialog(const QString&, ModalAnswer&) override {}
    void drawingChanged() override {}
};

// The editors in use, never null.
ShapeEditors& shapeEditors();
// Installs editors (null restores the placeholder); returns the previous ones.
std::shared_ptr<ShapeEditors> installShapeEditors(std::shared_ptr<ShapeEditors> editors);

} // namespace dy
