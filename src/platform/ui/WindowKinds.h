#pragma once
// The program's windows by kind, and what each kind gets, stated once (the table in
// WindowKinds.cpp). Every rule about which window the keyboard goes to, what a window stays in
// front of and what it outlives asks here.

class QWidget;

namespace dy {

enum class WindowKind {
    None,      // not one of the program's windows: a popup, a frameless one, a child widget
    Main,      // the main window (keepSmallWindowsInFront names it)
    InFront,   // a dialog or tool window, kept in front of the window it was opened from
    OwnWindow, // a window of its own (Qt::Window: help, the feedback forms, About)
    Modal,     // a modal dialog
    LaterWord, // a word that comes later (markAsLaterWord)
};

// What the window manager keeps a window in front of.
enum class StaysInFrontOf {
    Nothing, // stacked by itself
    Opener,  // the window it was opened from (made transient for it)
    Program, // every window of the program (transient for the program's window group)
};

struct KindRules {
    bool handedBack; // remembered when the program is left, and given the keys back
    StaysInFrontOf staysInFrontOf;
    bool outlivesItsWindow; // stays up when the window it was opened for goes
    bool programGivesKeys;  // the program may give it the keyboard (else only the coach)
    bool takesKeysShown;    // shown by the program, it comes up active
};

WindowKind kindOf(const QWidget* window, const QWidget* mainWindow);
const KindRules& rulesFor(WindowKind kind);
inline const KindRules& rulesOf(const QWidget* window, const QWidget* mainWindow) {
    return rulesFor(kindOf(window, mainWindow));
}

// Marks `window` as a word that comes later (LaterWordWindow does, before it shows it).
void markAsLaterWord(QWidget& window);

} // namespace dy
