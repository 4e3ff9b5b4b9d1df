/*
 * Reads and updates rows of the formations table by name, and looks up a fixed goal point for each
 * direction and background. Each row holds a serial, a name and ten coordinate pairs. fetch serves
 * both the read and the write, and returns a result only when the column list and the first row
 * each have at least 22 entries. writeFormation builds its UPDATE from that result's column names
 * and the first row's serial.
 */
#include "canvas/Formations.h"

#include "platform/Database.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace dy {

namespace {

struct GoalRow {
    MarkDirection direction;
    std::int32_t fieldtype;
    QPoint goal;
};

const GoalRow kGoals[] = {
    {MarkDirection::Above, 0, {305, 140}}, {MarkDirection::Above, 1, {305, 140}},
    {MarkDirection::Above, 2, {307, 140}}, {MarkDirection::Above, 4, {481, 158}},
    {MarkDirection::Above, 5, {145, 156}}, {MarkDirection::Below, 0, {305, 652}},
    {MarkDirection::Below, 6, {481, 635}}, {MarkDirection::Below, 7, {145, 635}},
    {MarkDirection::Left, 3, {102, 398}},
};

constexpr int kColumns = 22; // serial, name, ten pairs

std::optional<RecordSet> fetch(Database& db, const QString& name) {
    auto rs = db.query(QStringLiteral("SELECT * FROM formations WHERE name = ?"), {name});
    // A failed query, no rows, or too few columns in either the header or the first row all give
    // nullopt; later code uses only the first row.
    if (!rs || rs->isEmpty() || rs->columns.size() < kColumns || rs->rows.front().size() < kColumns)
        return std::nullopt;
    return rs;
}

// A coordinate's text: its leading number, made a 32-bit integer.
std::int32_t coordinate(const QVariant& v) {
    return toInt32(Val(v.toString()));
}

} // namespace

std::optional<FormationRow> readFormation(Database& db, const QString& name) {
    auto rs = fetch(db, name);
    if (!rs) return std::nullopt;
    FormationRow row;
    row.columns = rs->columns;
    const QVariantList& first = rs->rows.front();
    // Column 0 is kept as the serial for writing back; column 1, the name, is not read.
    row.serial = first.value(0);
    // Pair k lies at positions 2k+1 and 2k+2 counted from 1, that is 2k and 2k+1 here.
    for (int k = 1; k <= 10; ++k)
        row.pairs[std::size_t(k - 1)] =
            QPoint(coordinate(first.value(2 * k)), coordinate(first.value(2 * k + 1)));
    return row;
}

bool writeFormation(Database& db, const QString& name, const std::vector<QPoint>& pairs) {
    auto rs = fetch(db, name);
    if (!rs) return false;
    // Pairs beyond ten are ignored; with no pairs, nothing is sent to the database and true is
    // returned.
    const int n = int(std::min<std::size_t>(pairs.size(), 10));
    if (n == 0) return true;
    QStringList sets;
    QVariantList values;
    for (int j = 1; j <= n; ++j) {
        // The columns at positions 2j+1 and 2j+2 of the result, named as the result names them.
        sets << Database::quoteIdentifier(rs->columns[2 * j]) + QStringLiteral(" = ?")
             << Database::quoteIdentifier(rs->columns[2 * j + 1]) + QStringLiteral(" = ?");
        // Coordinates are bound as text parameters, in the same order as the SET clauses they
        // fill.
        values << QString::number(pairs[std::size_t(j - 1)].x())
               << QString::number(pairs[std::size_t(j - 1)].y());
    }
    // The first row's serial goes last, matching the single placeholder in the WHERE clause.
    values << rs->rows.front().value(0);
    return db.execute(QStringLiteral("UPDATE formations SET %1 WHERE serial = ?")
                          .arg(sets.join(QStringLiteral(", "))),
                      values);
}

std::optional<QPoint> goalPoint(MarkDirection direction, std::int32_t fieldtype) {
    // Linear search; a pair not listed, such as Left with fieldtype 0, gives nullopt.
    for (const GoalRow& g : kGoals)
        if (g.direction == direction && g.fieldtype == fieldtype) return g.goal;
    return std::nullopt;
}

} // namespace dy
