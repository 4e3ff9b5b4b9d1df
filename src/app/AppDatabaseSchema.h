#pragma once
// The application database's schema and seed rows, as data.
#include <QString>
#include <QStringList>
#include <vector>

namespace dy {

class Database;

// The nine CREATE TABLE statements, in creation order.
const QStringList& appSchemaStatements();

// The names of the nine tables, in creation order.
const QStringList& appSchemaTables();

// The program's own tables (teams, players, lists, colors, formations, settings): a database
// lacking one of them is not whole. The label lists' item tables are the coach's and may go.
const QStringList& appProgramTables();

// One table's seed rows: every value as text (SQLite's column types store numbers as numbers).
struct SeedTable {
    QString table;
    QStringList columns;           // serial first
    std::vector<QStringList> rows; // one value per column
};

// The seed rows, table by table in insert order.
const std::vector<SeedTable>& appSeedTables();
// One table's seed rows; null when the table has none.
const SeedTable* appSeedTable(const QString& table);

// "INSERT INTO coaches(serial,item) VALUES(?,?)".
QString seedInsertStatement(const SeedTable& table);
// Inserts the table's seed rows; false at the first row the database refused.
bool insertSeedRows(Database& db, const SeedTable& table);

// Formation names and the pieces they are made of.
const QStringList& formationPitchPrefixes(); // "fullfield" ... "whitebg"
const QStringList& formationSystems();       // "442", "433", "451", "343", "352"
// Serial of a formation from its indices (side 0 attack, 1 defend).
int formationSerial(int prefixIndex, int systemIndex, int side);

} // namespace dy
