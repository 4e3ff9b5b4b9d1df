#pragma once
// A word that comes later, as the desktop shows it (QtUiServices; tellLater decides when): a
// message box (the program's name, the text, OK) that takes neither the keyboard nor the
// program. It is shown without activation and without modality, in front of `window` (the
// window manager keeps it above that one), and stays until the coach closes it (OK, Esc, the
// title bar's close). Closed while it has the keyboard, it hands the keyboard back to the
// program window that had it before the coach turned to the word. Left up unread (no key or
// press in the program since it showed) as the coach goes to another program, it has `window`
// ask for attention. `closed` (may be empty) runs once the coach closed it, not when it goes
// with its window.
#include <QString>
#include <functional>

class QWidget;

namespace dy {

void showLaterWordWindow(const QString& text, QWidget* window, std::function<void()> closed);

// Whether `window` is such a word.
bool isLaterWordWindow(const QWidget* window);

} // namespace dy
