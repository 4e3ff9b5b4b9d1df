#pragma once
// What the program's text windows share: the conversion between the program's texts (CR
// line ends) and a text area's (LF), and the catch of the three failures with their
// "<operation> <kind>" message.
#include "platform/Failures.h"
#include "platform/UiServices.h"

#include <QString>

namespace dy {

// A field's text in the program's form (CR line ends) and back (LF for the text area).
QString fromTextArea(const QString& shown);
QString toTextArea(const QString& text);

// Runs f; a failure of the three kinds shows "<operation> <kind>" and ends f.
template <typename F> void catchFailures(const char* operation, F&& f) {
    try {
        f();
    } catch (const Failure& e) {
        ui().messageBox(failureMessage(QString::fromLatin1(operation), e.kind()));
    }
}

} // namespace dy
