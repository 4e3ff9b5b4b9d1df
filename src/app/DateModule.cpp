#include "app/DateModule.h"

namespace dy {

QString datetoworddate(const QDate& date) {
    return QString::number(date.year()) +
           QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace dy
