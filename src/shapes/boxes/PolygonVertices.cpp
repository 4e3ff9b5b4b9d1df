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

namespace {

// A whole number of one to nine ASCII digits, signed or not, from `at` up to `end`; false when
// the characters there are anything else.
bool plainNumber(const QChar* at, const QChar* end, int& value) {
    bool negative = false;
    if (at < end && (*at == QLatin1Char('-') || *at == QLatin1Char('+')))
        negative = *at++ == QLatin1Char('-');
    if (at == end || end - at > 9) return false;
    int v = 0;
    for (; at < end; ++at) {
        const char16_t c = at->unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + int(c - u'0');
    }
    value = negative ? -v : v;
    return true;
}

// A field written "x,y" of such numbers, as the general reading below takes it.
bool plainField(const QChar* at, const QChar* end, QPoint& point) {
    const QChar* comma = at;
    while (comma < end && *comma != QLatin1Char(','))
        ++comma;
    int x = 0, y = 0;
    if (comma == end || !plainNumber(at, comma, x) || !plainNumber(comma + 1, end, y)) return false;
    point = QPoint(x, y);
    return true;
}

} // namespace

QList<QPoint> polygonVertices(const QString& text) {
    QList<QPoint> points;
    const QChar* const data = text.constData();
    const qsizetype n = text.size();
    // Fields between single spaces; most are plain "x,y" and read in place.
    for (qsizetype from = 0;;) {
        qsizetype to = from;
        while (to < n && data[to] != QLatin1Char(' '))
            ++to;
        QPoint point;
        if (!plainField(data + from, data + to, point)) {
            const QStringList parts = text.mid(from, to - from).split(QLatin1Char(','));
            point = QPoint(toInt32(leadingNumber(parts.value(0))),
                           toInt32(leadingNumber(parts.value(1))));
        }
        points.append(point);
        if (to == n) break;
        from = to + 1;
    }
    return points;
}

} // namespace dy
