#include "mainwindow/UndoMembers.h"

#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/UiServices.h"

#include <exception>

namespace dy {

void Undo::Run() {
    auto* w = qobject_cast<Window1*>(parent());
    if (!w) return;
    try {
        // The whole snapshot is written before the list changes: a failure records nothing.
        QByteArray block = doc::documentBytes(w->Canvas1()->model());
        w->undos.insert(1, std::move(block));
        w->undocurrentposition = 1;
        while (w->undolimit < w->undos.ubound())
            w->undos.remove(w->undolimit + 1);
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QStringLiteral("addundo"), f.kind()));
    } catch (const std::exception&) {
        // Any other failure is dropped with the partial block; the list stays.
    }
}

void UndoTimer::action() {
    auto* w = qobject_cast<Window1*>(parent());
    if (!w || w->dontrun || !w->changePending()) return;
    w->recordChange();
}

} // namespace dy
