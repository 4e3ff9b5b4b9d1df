#pragma once
// The main window's undo members: Undo1 records a snapshot of the drawing (on the GUI
// thread, in one go) and UndoTimer1's tick records one when the drawing changed since its
// last look (UndoMembers.cpp).
#include "mainwindow/UndoGesture.h"
#include "mainwindow/WindowTimer.h"

#include <QObject>
#include <QPointer>
#include <cstdint>

namespace dy {

class Window1;
class WhenFree;

// The snapshot recorder. Its window is the Window1 it belongs to (its parent).
class Undo : public QObject, public EventSource {
    Q_OBJECT
public:
    explicit Undo(QObject* parent = nullptr) : QObject(parent) {}

    int Priority = 5;
    int StackSize = 0;

    // Writes the drawing as a document into a new block at index 1 of the window's undos
    // (in place of the block at index 1 when replaceNewest), makes position 1 current and
    // keeps at most undolimit blocks. A failure leaves the list as it was, answers false and
    // tells "addundo <kind>" once the coach is free (tellLater).
    bool Run(bool replaceNewest = false);
    void openControl() override {}

private:
    // The failure waiting to be told: the timer retries the snapshot meanwhile, and the
    // coach hears of it once.
    QPointer<WhenFree> failureWaiting_;
};

// The timer whose tick records a snapshot when the drawing changed since the last look
// (a different object count or havedragged), never while dontrun is set.
class UndoTimer : public WindowTimer {
    Q_OBJECT
public:
    explicit UndoTimer(QObject* parent = nullptr) : WindowTimer(parent) {}

protected:
    void action() override;
};

} // namespace dy
