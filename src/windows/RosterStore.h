#pragma once
// Teams, players and label lists in the application database. Every value is bound; a
// list's item table is named only through itemTableName (blanks become "_") and always
// quoted. Every write that takes more than one statement runs in one transaction and is
// rolled back as a whole when any statement fails.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace dy {

class Database;

// A team's row: the database's own key for it (its row id) and its name. Players belong to
// a team by name, so two rows of one name (an older file may hold them) share their
// players; the key tells the rows apart.
struct TeamRow {
    qint64 key = 0;
    QString name;
};

// Whether two team or list names are the same to the coach: case and blanks at the ends
// are ignored.
bool sameEntryName(const QString& a, const QString& b);

// The message shown when a write was refused and rolled back.
extern const char* const kDatabaseTroubleMessage;

class RosterStore {
public:
    explicit RosterStore(Database& db) : db_(db) {}
    // The store over Module1().myrealdb; NilObjectException when there is no database.
    static RosterStore program();

    // The item table of a list: the name with every blank replaced by "_".
    static QString itemTableName(const QString& listName);
    // Tables of the program that no list may own: teams, players, lists, settings, colors,
    // formations and SQLite's own (sqlite_*); compared ignoring case.
    static bool isReservedTable(const QString& table);

    // Readers, in the order the database returns the rows; no value when the query failed.
    std::optional<std::vector<TeamRow>> teams();
    std::optional<QStringList> teamNames();
    std::optional<QStringList> playersOfTeam(const QString& team);
    std::optional<QStringList> allPlayers();
    std::optional<QStringList> listNames();
    // The items of a list; no value when its table is missing or is not a list's own.
    std::optional<QStringList> listItems(const QString& listName);

    // The stored name of a team other than `except` that has `name` (sameEntryName); no
    // value when no other team has it.
    std::optional<QString> teamNameInUse(const QString& name,
                                         std::optional<qint64> except = std::nullopt);

    // Writers: true when stored; false when refused (nothing stored).
    bool addTeam(const QString& name);
    // With `rename`, renames `team` to `newName` (its players follow); when `players` is
    // given, replaces the team's players by them under `newName`. Without a team, the
    // players go under `newName` alone. Another team of the old name keeps the players
    // stored under that name.
    bool applyTeam(const std::optional<TeamRow>& team, const QString& newName, bool rename,
                   const std::optional<QStringList>& players);
    // The team's row, and its players unless another team of its name is left.
    bool deleteTeam(const TeamRow& team);

    enum class NameCheck { Free, Empty, InUse };
    // Whether a new list may take the name: not empty, no list of that name and no table
    // (a list's, the program's or any other) of its item table's name, ignoring case.
    NameCheck checkNewListName(const QString& name);
    // The `lists` row, the item table and the values, all or nothing.
    bool createList(const QString& name, const QStringList& values);
    // Replaces every item of the list.
    bool replaceListItems(const QString& listName, const QStringList& items);
    // Drops the list's item table (when it is the list's own and no other list shares it)
    // and deletes its `lists` row.
    bool deleteList(const QString& listName);

private:
    // True when the list's item table may be read, emptied or dropped.
    bool ownsItemTable(const QString& listName);
    // Whether a team row has exactly this name; no value when the query failed.
    std::optional<bool> teamNamed(const QString& name);
    template <typename F> bool inTransaction(F&& steps);

    Database& db_;
};

} // namespace dy
