#pragma once
// The main window's undo members. The snapshot thread and the change check belong to the
// undo history, which is not built yet: Undo1 starts nothing and UndoTimer1's check does
// nothing.
#include "mainwindow/WindowTimer.h"

#include <QObject>

namespace dy {

// The undo snapshot thread (runs on the GUI thread inside the timer tick).
class Undo : public QObject, public EventSource {
    Q_OBJECT
public:
    explicit Undo(QObject* parent = nullptr) : QObject(parent) {}

    int Priority = 5;
    int StackSize = 0;

    // Takes a snapshot of the drawing. Not yet built.
    void Run() {}
    void openControl() override {}
};

// The timer whose Action starts Undo1 when the drawing changed since the last check.
class UndoTimer : public WindowTimer {
    Q_OBJECT
public:
    explicit UndoTimer(QObject* parent = nullptr) : WindowTimer(parent) {}

protected:
    // The change check. Not yet built.
    void action() override {}
};

} // namespace dy
