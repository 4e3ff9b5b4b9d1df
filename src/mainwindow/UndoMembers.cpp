#include "mainwindow/UndoMembers.h"

#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/ui/WhenFree.h"

#include <exception>

namespace dy {

bool Undo::Run(bool replaceNewest) {
    auto* w = qobject_cast<Window1*>(parent());
    if (!w) return false;
    try {
        // The whole snapshot is written before the list changes: a failure records nothing.
        QByteArray block = doc::documentBytes(w->Canvas1()->model());
        if (replaceNewest && w->undos.ubound() >= 1)
            w->undos[1] = std::move(block);
        else
            w->undos.insert(1, std::move(block));
        w->undocurrentposition = 1;
        while (w->undolimit < w->undos.ubound())
            w->undos.remove(w->undolimit + 1);
        return true;
    } catch (const Failure& f) {
        // The timer records in the middle of a drag: the coach hears of it once he is free.
        if (!failureWaiting_)
            failureWaiting_ = tellLater(
                "Undo.failure",
                {failureMessage(QStringLiteral("addundo"), f.kind()), {}, false, {}}, this);
    } catch (const std::exception&) {
        // Any other failure is dropped with the partial block; the list stays.
    }
    return false;
}

void UndoTimer::action() {
    auto* w = qobject_cast<Window1*>(parent());
    if (!w || w->dontrun || !w->changePending()) return;
    w->recordChange();
}

} // namespace dy
