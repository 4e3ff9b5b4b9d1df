#pragma once
// Stored formations: rows of the formations table, each a name (pitch prefix, system and
// side, "fullfield442attack") and ten (x, y) pairs at the row's positions 2k+1 and 2k+2
// (counted from 1). Also the goal points that marking aims at.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dy {

class Database;

struct FormationRow {
    QVariant serial;
    QStringList columns;          // the result's column names, in order
    std::array<QPoint, 10> pairs; // (x, y) of players 1..10
};

// The first row of that name (the name is a bound value); none when there is no such row,
// the query failed or the row is too short.
std::optional<FormationRow> readFormation(Database& db, const QString& name);

// Writes the given pairs (at most ten) as players 1..n of the first row of that name, in
// one UPDATE of that row's serial that changes only their columns. False when there is no
// such row or the write failed.
bool writeFormation(Database& db, const QString& name, const std::vector<QPoint>& pairs);

enum class MarkDirection : int { Above, Below, Left };

// The point a direction's defenders stand towards on a pitch type; none where the pitch
// shows no goal that way.
std::optional<QPoint> goalPoint(MarkDirection direction, std::int32_t fieldtype);

} // namespace dy
