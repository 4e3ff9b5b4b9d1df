/*
 * Runs the text dialog modally and applies an OK answer to the box, then marks the drawing changed
 * and repaints the current canvas.
 */
#include "shapes/boxes/TextBoxEdit.h"

#include "canvas/drawCanvasClass.h"
#include "platform/UiServices.h"
#include "shapes/Boxes.h"
#include "shapes/PreferencesModule.h"
#include "shapes/ShapeEditors.h"

namespace dy {

void editTextBox(textClass& box) {
    ModalDialog dialog;
    dialog.name = kTextDialogName;
    dialog.cancel = ModalAnswer{kTextDialogCancel, QString()};
    // The show callback gets its own copy of the text from before the dialog.
    const QString current = box.text;
    dialog.show = [current](ModalAnswer& answer) {
        shapeEditors().showTextDialog(current, answer);
    };
    const ModalAnswer answer = ui().runModal(dialog);
    if (answer.code != kTextDialogOK) return;
    // This is worked out before the writes, so an empty font alone counts as a change.
    const bool changed = box.text != answer.text || box.textfont.isEmpty();
    box.text = answer.text;
    if (box.textfont.isEmpty()) box.textfont = PreferencesModule().prefFont;
    if (changed) shapeEditors().drawingChanged();
    if (drawCanvasClass* canvas = currentCanvas()) canvas->redraw();
}

} // namespace dy
