#pragma once
// How the canvas's mouse and drop events report their failures: each event runs under one
// guard that shows a message box through the host and ends the event.
#include "canvas/CanvasHost.h"
#include "platform/Failures.h"

#include <exception>

namespace dy {

// The messages of the three failure kinds, as each event words them.
struct MouseMessages {
    const char* nilObject;
    const char* outOfBounds;
    const char* typeMismatch;
};
inline constexpr MouseMessages kPressMessages{"mousedown Nil Object", "mousedown Out Of Bounds",
                                              "mousedown Type Mismatch"};
inline constexpr MouseMessages kDragMessages{"mousedrag Nil Object", "mousedrag Oout Of Bounds",
                                             "mousedragType Mismatch"};
inline constexpr MouseMessages kDropMessages{"dropobject Nil Object", "dropobject Out Of Bounds",
                                             "dropobject Type Mismatch"};

// Runs f. One of the three failures shows its message; any other failure ends the event
// silently. Returns false when f failed.
template <typename F> bool runMouseEvent(CanvasHost& host, const MouseMessages& m, F&& f) {
    try {
        f();
        return true;
    } catch (const Failure& e) {
        const char* text = e.kind() == FailureKind::NilObject     ? m.nilObject
                           : e.kind() == FailureKind::OutOfBounds ? m.outOfBounds
                                                                  : m.typeMismatch;
        host.showMessage(QString::fromLatin1(text));
    } catch (const std::exception&) {
    }
    return false;
}

// Runs f; any failure shows the one message.
template <typename F> bool runMouseEvent(CanvasHost& host, const char* message, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception&) {
        host.showMessage(QString::fromLatin1(message));
    }
    return false;
}

} // namespace dy
