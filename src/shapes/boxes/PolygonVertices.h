#pragma once
// The vertex list of a polygon: "x,y x,y ...", fields split at single spaces.
#include <QList>
#include <QPoint>
#include <QString>

namespace dy {

// The leading decimal number of a text (sign, digits, fraction, exponent), 0 when it
// starts with none.
double leadingNumber(const QString& text);

// The vertices of a vertex list: one per space-separated field (an empty field is (0, 0);
// a field without a comma has y 0), each coordinate made whole.
QList<QPoint> polygonVertices(const QString& text);

} // namespace dy
