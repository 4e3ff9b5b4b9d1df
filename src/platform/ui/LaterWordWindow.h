#pragma once
// A word that comes later, as the desktop shows it (QtUiServices; tellLater decides when): a
// message box (the program's name, the text, OK) that takes neither the keyboard nor the
// program. Of the kind WindowKind::LaterWord (platform/ui/WindowKinds.h): shown without
// activation and without modality, centred over `window` (the window it concerns; moved
// aside from words already up there), kept in front of every program window, and up until
// the coach closes it (OK, Esc, the title bar's close), also when `window` goes first. Closed
// while it has the keyboard, it has the keyboard go back to the program window that had it
// before. Left up unread (no key or press in the program since it showed) as the coach goes
// to another program, it has the main window ask for attention. `closed` (may be empty) runs
// once the coach closed it.
#include "platform/UiServices.h"

#include <QString>
#include <functional>

class QWidget;

namespace dy {

void showLaterWordWindow(LaterWordPass pass, const QString& text, QWidget* window,
                         std::function<void()> closed);

// Whether `window` is such a word.
bool isLaterWordWindow(const QWidget* window);

} // namespace dy
