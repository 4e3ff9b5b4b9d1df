#pragma once
// Dates written as digits.
#include <QDate>
#include <QString>

namespace dy {

// The year's digits, then the month and the day as two digits each: 12 March 2009 gives
// "20090312".
QString datetoworddate(const QDate& date);

} // namespace dy
