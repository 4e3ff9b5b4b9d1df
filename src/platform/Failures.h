#pragma once
// The three failure kinds that checked access throws. Handlers catch them and
// show "<operation> <kind name>" (for example "FileSave Nil Object").
#include <QString>
#include <stdexcept>

namespace dy {

enum class FailureKind { NilObject, OutOfBounds, TypeMismatch };

class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const char* what) : std::runtime_error(what), kind_(kind) {}
    FailureKind kind() const noexcept { return kind_; }

private:
    FailureKind kind_;
};

class NilObjectException : public Failure {
public:
    explicit NilObjectException(const char* what = "nil object")
        : Failure(FailureKind::NilObject, what) {}
};

class OutOfBoundsException : public Failure {
public:
    explicit OutOfBoundsException(const char* what = "out of bounds")
        : Failure(FailureKind::OutOfBounds, what) {}
};

class TypeMismatchException : public Failure {
public:
    explicit TypeMismatchException(const char* what = "type mismatch")
        : Failure(FailureKind::TypeMismatch, what) {}
};

// "Nil Object", "Out Of Bounds", "Type Mismatch".
QString failureKindName(FailureKind kind);

// The message a handler shows: operation, a space, the kind's name. Some operations say
// "Mismatch" instead of "Type Mismatch"; they pass shortMismatch.
QString failureMessage(const QString& operation, FailureKind kind, bool shortMismatch = false);

// Throws NilObjectException when p is null; returns p.
template <typename P> P& checkNotNil(P& p) {
    if (!p) throw NilObjectException();
    return p;
}

// A checked downcast: TypeMismatchException when the object is not a T.
template <typename T, typename U> T* checkedCast(U* p) {
    if (!p) throw NilObjectException();
    auto* t = dynamic_cast<T*>(p);
    if (!t) throw TypeMismatchException();
    return t;
}

} // namespace dy
