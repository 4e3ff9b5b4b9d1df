#pragma once
// Which push button the keyboard presses: one rule for every window of the program.

namespace dy {

// From now on, in every window: Return, Enter and Space press the push button that has the
// keyboard focus (the one the focus ring is on); while no push button has it, Return and
// Enter press the window's default button (a dialog does that itself, a plain window gets
// the same here). The default mark goes with the focus: a push button with the focus shows
// as the default, and the window's own default button shows again once the focus leaves
// the buttons. Buttons of a QDialogButtonBox (Qt's message, file, colour and print dialogs)
// already behave so and are left to Qt. Calling it again changes nothing.
void installButtonKeys();

} // namespace dy
