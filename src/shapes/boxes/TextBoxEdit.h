#pragma once
// The double click on a text box: the "Edit Textblock" dialog, modal, through UiServices.
namespace dy {

class textClass;

// Shows the dialog on the box's text. OK writes the edited text into the box (an empty
// font is filled with the preferred font; a set one stays), marks the drawing changed
// and repaints the canvas; Cancel changes nothing.
void editTextBox(textClass& box);

} // namespace dy
