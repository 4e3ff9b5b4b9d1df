/*
 * Turns a failure kind into the words a handler shows and puts the operation name in front of
 * them.
 */
#include "platform/Failures.h"

namespace dy {

QString failureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::NilObject:
        return QStringLiteral("Nil Object");
    case FailureKind::OutOfBounds:
        return QStringLiteral("Out Of Bounds");
    case FailureKind::TypeMismatch:
        return QStringLiteral("Type Mismatch");
    }
    return {};
}

QString failureMessage(const QString& operation, FailureKind kind, bool shortMismatch) {
    // Only a type mismatch has a short form: "Load" with shortMismatch gives "Load Mismatch",
    // while a nil object still gives "Load Nil Object".
    if (shortMismatch && kind == FailureKind::TypeMismatch)
        return operation + QStringLiteral(" Mismatch");
    return operation + QLatin1Char(' ') + failureKindName(kind);
}

} // namespace dy
