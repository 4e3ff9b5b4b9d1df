#include "shapes/boxes/PolygonVertices.h"

#include "platform/Numbers.h"

#include <QStringList>

namespace dy {

double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    const int n = int(t.size());
    auto digitAt = [&](int k) { return k < n && t.at(k).isDigit() && t.at(k).unicode() < 128; };
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) ++i;
    const int digitsStart = i;
    while (digitAt(i))
        ++i;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (digitAt(i))
            ++i;
    }
    const int mantissaEnd = i;
    if (mantissaEnd == digitsStart ||
        (mantissaEnd == digitsStart + 1 && t.at(digitsStart) == QLatin1Char('.')))
        return 0;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (t.at(j) == QLatin1Char('-') || t.at(j) == QLatin1Char('+'))) ++j;
        if (digitAt(j)) {
            while (digitAt(j))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0;
}

QList<QPoint> polygonVertices(const QString& text) {
    QList<QPoint> points;
    for (const QString& field : text.split(QLatin1Char(' '))) {
        const QStringList parts = field.split(QLatin1Char(','));
        const int x = toInt32(leadingNumber(parts.value(0)));
        const int y = toInt32(leadingNumber(parts.value(1)));
        points.append(QPoint(x, y));
    }
    return points;
}

} // namespace dy
