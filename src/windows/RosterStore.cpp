/*
 * Stores teams, players and label lists through one Database reference: readers return no value
 * when their query fails, and writers return true only when everything was stored. Writers of more
 * than one statement run their steps through inTransaction, which begins a transaction, runs the
 * steps, commits, and rolls back when a step or the commit fails. A list's items live in a table
 * of their own, named by itemTableName and quoted before it goes into SQL. ownsItemTable and
 * isReservedTable guard each read, emptying or drop of such a table. Players belong to a team by
 * name, so renames and deletes first check for other team rows that still hold the old name.
 */
#include "windows/RosterStore.h"

#include "app/AppDatabaseSchema.h"
#include "app/Module1.h"
#include "platform/Database.h"
#include "platform/Failures.h"

namespace dy {

const char* const kDatabaseTroubleMessage = "Having trouble interacting with the database...";

namespace {

// One text column of every row; no value when the query failed.
std::optional<QStringList> column(std::optional<RecordSet> rs, const QString& name) {
    // A failed query stays "no value", so callers can tell a failure from a query that returned no
    // rows.
    if (!rs) return std::nullopt;
    QStringList out;
    out.reserve(rs->count());
    for (int r = 0; r < rs->count(); ++r)
        out.append(rs->field(r, name).toString());
    return out;
}

// %1 takes an optional "IF NOT EXISTS " prefix. createList leaves it empty, so an existing table
// makes the create fail and the transaction roll back. %2 takes the quoted table name.
const char* const kCreateItemTable =
    "CREATE TABLE %1%2 (serial integer PRIMARY KEY AUTOINCREMENT,item Text)";

QString quotedTable(const QString& listName) {
    return Database::quoteIdentifier(RosterStore::itemTableName(listName));
}

} // namespace

RosterStore RosterStore::program() {
    return RosterStore(*checkNotNil(Module1().myrealdb));
}

// Only blanks change, and case is kept: "Home Team" gives "Home_Team". Any other character is left
// for quoting to handle.
QString RosterStore::itemTableName(const QString& listName) {
    QString t = listName;
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    return t;
}

// " Tigers" and "tigers " count as the same name.
bool sameEntryName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A list named "Teams" maps onto the teams table, so the comparison ignores case, as SQLite's
// table names do.
bool RosterStore::isReservedTable(const QString& table) {
    if (appProgramTables().contains(table, Qt::CaseInsensitive)) return true;
    return table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// When a step returns false, no commit is tried. A commit that fails is also rolled back.
template <typename F> bool RosterStore::inTransaction(F&& steps) {
    if (!db_.beginTransaction()) return false;
    if (!steps() || !db_.commit()) {
        db_.rollback();
        return false;
    }
    return true;
}

std::optional<std::vector<TeamRow>> RosterStore::teams() {
    // The rowid alias gives each row a key, which tells apart rows that share a name.
    const auto rs = db_.query(QStringLiteral("SELECT rowid AS teamkey, name FROM teams"));
    if (!rs) return std::nullopt;
    std::vector<TeamRow> out;
    out.reserve(size_t(rs->count()));
    for (int r = 0; r < rs->count(); ++r)
        out.push_back({rs->field(r, QStringLiteral("teamkey")).toLongLong(),
                       rs->field(r, QStringLiteral("name")).toString()});
    return out;
}

std::optional<QStringList> RosterStore::teamNames() {
    const auto rows = teams();
    if (!rows) return std::nullopt;
    QStringList out;
    for (const TeamRow& t : *rows)
        out.append(t.name);
    return out;
}

std::optional<QString> RosterStore::teamNameInUse(const QString& name,
                                                  std::optional<qint64> except) {
    // When teams() fails, no name is reported as in use. With no `except`, every row's key differs
    // from it, so every team is checked.
    if (const auto rows = teams())
        for (const TeamRow& t : *rows)
            if (t.key != except && sameEntryName(t.name, name)) return t.name;
    return std::nullopt;
}

// Uses SQL equality, not sameEntryName. applyTeam calls it after the rename to see whether another
// row still has the old name.
std::optional<bool> RosterStore::teamNamed(const QString& name) {
    const auto rs = db_.query(QStringLiteral("SELECT 1 FROM teams WHERE name = ? LIMIT 1"), {name});
    if (!rs) return std::nullopt;
    return !rs->isEmpty();
}

std::optional<QStringList> RosterStore::playersOfTeam(const QString& team) {
    return column(db_.query(QStringLiteral("SELECT * FROM players WHERE team = ?"), {team}),
                  QStringLiteral("name"));
}

std::optional<QStringList> RosterStore::allPlayers() {
    return column(db_.query(QStringLiteral("SELECT * FROM players")), QStringLiteral("name"));
}

std::optional<QStringList> RosterStore::listNames() {
    return column(db_.query(QStringLiteral("SELECT * FROM lists")), QStringLiteral("listname"));
}

// The reserved check comes first, so a lists row that names a program table never reaches it. A
// lists row of exactly this name is also required.
bool RosterStore::ownsItemTable(const QString& listName) {
    if (isReservedTable(itemTableName(listName))) return false;
    auto rs = db_.query(QStringLiteral("SELECT serial FROM lists WHERE listname = ?"), {listName});
    return rs && !rs->isEmpty();
}

std::optional<QStringList> RosterStore::listItems(const QString& listName) {
    if (!ownsItemTable(listName)) return std::nullopt;
    return column(db_.query(QStringLiteral("SELECT item FROM %1").arg(quotedTable(listName))),
                  QStringLiteral("item"));
}

bool RosterStore::addTeam(const QString& name) {
    return db_.insertRecord(QStringLiteral("teams"), {{QStringLiteral("name"), name}});
}

// The rename runs before teamNamed(oldName), so that query only finds other rows. Example: two
// rows named "Lions", one renamed to "Tigers" with no player list: a twin is found, so the players
// are copied under "Tigers" and not moved.
bool RosterStore::applyTeam(const std::optional<TeamRow>& team, const QString& newName, bool rename,
                            const std::optional<QStringList>& players) {
    const QString oldName = team ? team->name : QString();
    // Without a team there is no key to update, so the rename is turned off.
    rename = rename && team;
    return inTransaction([&] {
        if (rename && !db_.execute(QStringLiteral("UPDATE teams SET name = ? WHERE rowid = ?"),
                                   {newName, team->key}))
            return false;
        // Another team still bearing the old name keeps the players stored under it.
        bool twinKeeps = false;
        if (rename) {
            const auto twin = teamNamed(oldName);
            if (!twin) return false;
            twinKeeps = *twin;
        }
        if (rename && !players) {
            const QString follow =
                twinKeeps ? QStringLiteral("INSERT INTO players(name, team) SELECT name, ? "
                                           "FROM players WHERE team = ? ORDER BY rowid")
                          : QStringLiteral("UPDATE players SET team = ? WHERE team = ?");
            return db_.execute(follow, {newName, oldName});
        }
        // With neither a rename nor players, the transaction commits with nothing written.
        if (!players) return true;
        // When a twin keeps the old players, they stay and the new list is added under newName.
        if (!twinKeeps &&
            !db_.execute(QStringLiteral("DELETE FROM players WHERE team = ?"), {oldName}))
            return false;
        for (const QString& p : *players)
            if (!db_.insertRecord(QStringLiteral("players"),
                                  {{QStringLiteral("name"), p}, {QStringLiteral("team"), newName}}))
                return false;
        return true;
    });
}

// The row is deleted first, so the NOT EXISTS test only sees the other rows. Both deletes sit in
// one transaction, so neither is kept without the other.
bool RosterStore::deleteTeam(const TeamRow& team) {
    return inTransaction([&] {
        return db_.execute(QStringLiteral("DELETE FROM teams WHERE rowid = ?"), {team.key}) &&
               db_.execute(QStringLiteral("DELETE FROM players WHERE team = ? AND NOT EXISTS "
                                          "(SELECT 1 FROM teams WHERE name = ?)"),
                           {team.name, team.name});
    });
}

// Checks run in this order: empty, reserved, each list by name or by item table, then every table
// in the database. Example: "My List" when a list "my_list" exists: both map to the table my_list,
// ignoring case, so the answer is InUse. A failed lists or tables query is skipped and does not
// make a name InUse.
RosterStore::NameCheck RosterStore::checkNewListName(const QString& name) {
    if (name.isEmpty()) return NameCheck::Empty;
    const QString table = itemTableName(name);
    if (isReservedTable(table)) return NameCheck::InUse;
    const auto sameTable = [&](const QString& t) {
        return t.compare(table, Qt::CaseInsensitive) == 0;
    };
    if (auto lists = listNames())
        for (const QString& l : *lists)
            if (sameEntryName(l, name) || sameTable(itemTableName(l))) return NameCheck::InUse;
    if (auto tables = db_.tables())
        for (const QString& t : *tables)
            if (sameTable(t)) return NameCheck::InUse;
    return NameCheck::Free;
}

// The lists row is inserted last. A failure in the create, in any insert or in that row rolls all
// of them back.
bool RosterStore::createList(const QString& name, const QStringList& values) {
    if (isReservedTable(itemTableName(name))) return false;
    const QString table = quotedTable(name);
    return inTransaction([&] {
        if (!db_.execute(QString::fromLatin1(kCreateItemTable).arg(QString(), table))) return false;
        for (const QString& v : values)
            if (!db_.execute(QStringLiteral("INSERT INTO %1(item) VALUES(?)").arg(table), {v}))
                return false;
        return db_.insertRecord(QStringLiteral("lists"), {{QStringLiteral("listname"), name}});
    });
}

// The table is emptied and refilled inside one transaction, so a failed insert keeps the old
// items.
bool RosterStore::replaceListItems(const QString& listName, const QStringList& items) {
    if (!ownsItemTable(listName)) return false;
    const QString table = quotedTable(listName);
    return inTransaction([&] {
        // A list whose item table went missing reads as empty and gets its table back here.
        if (!db_.execute(QString::fromLatin1(kCreateItemTable)
                             .arg(QStringLiteral("IF NOT EXISTS "), table)) ||
            !db_.execute(QStringLiteral("DELETE FROM %1").arg(table)))
            return false;
        for (const QString& v : items)
            if (!db_.execute(QStringLiteral("INSERT INTO %1(item) VALUES(?)").arg(table), {v}))
                return false;
        return true;
    });
}

// Example: lists "a b" and "a_b" share the table a_b, so deleting either one keeps the table.
bool RosterStore::deleteList(const QString& listName) {
    const QString table = itemTableName(listName);
    // Another list whose item table is the same one keeps it.
    auto lists = listNames();
    if (!lists) return false;
    bool shared = false;
    for (const QString& l : *lists)
        if (l != listName && itemTableName(l).compare(table, Qt::CaseInsensitive) == 0)
            shared = true;
    // Decided before the transaction starts. When it is false, only the lists row is deleted.
    const bool drop = !shared && ownsItemTable(listName);
    return inTransaction([&] {
        if (drop &&
            !db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quotedTable(listName))))
            return false;
        return db_.execute(QStringLiteral("DELETE FROM lists WHERE listname = ?"), {listName});
    });
}

} // namespace dy
