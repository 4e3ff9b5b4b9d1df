// Writing rosters and label lists on a database file: Apply of a team with 200 players and
// a new list with 1,000 values, each against its floor, a bare bound INSERT loop of the
// same rows in one transaction.
#include "app/DataFolder.h"
#include "platform/Database.h"
#include "windows/RosterStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A temporary directory with one database file in it; dir is declared first so it exists before db
// takes its path, and ok is true only if the file is created and then the schema call succeeds.
struct SeededFile {
    QTemporaryDir dir;
    dy::Database db{dir.filePath(QStringLiteral("drillyard.rdb"))};
    bool ok = db.createDatabaseFile() && dy::createthedatabase(db);
};

// Builds n labels "stem i"; names(3, "Player") gives "Player 0", "Player 1", "Player 2".
QStringList names(int n, const char* stem) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(i));
    return out;
}

// The floor: one transaction, one bound INSERT per row.
bool insertLoop(dy::Database& db, const QString& sql, const QStringList& rows,
                const QVariant& second = {}) {
    // Each row binds one value, or two when second is given; a failed execute rolls the whole
    // transaction back and returns false.
    if (!db.beginTransaction()) return false;
    for (const QString& r : rows) {
        const QVariantList values = second.isValid() ? QVariantList{r, second} : QVariantList{r};
        if (!db.execute(sql, values)) return db.rollback(), false;
    }
    return db.commit();
}

void ApplyTeam200Players(benchmark::State& state) {
    SeededFile f;
    dy::RosterStore store(f.db);
    const QStringList players = names(200, "Player");
    // Every timed Apply writes the same 200 players to the first team row the store reports.
    const dy::TeamRow team = store.teams().value().at(0);
    for (auto _ : state)
        if (!store.applyTeam(team, QStringLiteral("Team 1"), false, players))
            state.SkipWithError("apply failed");
}
BENCHMARK(ApplyTeam200Players)->Unit(benchmark::kMillisecond);

void Floor_Insert200Players(benchmark::State& state) {
    SeededFile f;
    const QStringList players = names(200, "Player");
    for (auto _ : state) {
        if (!insertLoop(f.db, QStringLiteral("INSERT INTO players(name, team) VALUES(?, ?)"),
                        players, QStringLiteral("Team 1")))
            state.SkipWithError("insert failed");
        // The DELETE runs with timing paused, so each timed loop inserts 200 rows into an empty
        // table and sees no rows from earlier iterations.
        state.PauseTiming();
        f.db.execute(QStringLiteral("DELETE FROM players"));
        state.ResumeTiming();
    }
}
BENCHMARK(Floor_Insert200Players)->Unit(benchmark::kMillisecond);

void NewList1000Values(benchmark::State& state) {
    SeededFile f;
    dy::RosterStore store(f.db);
    const QStringList values = names(1000, "Value");
    for (auto _ : state) {
        if (!store.createList(QStringLiteral("Big List"), values))
            state.SkipWithError("create failed");
        // The list is deleted outside the timing, so each createList starts with no list of that
        // name.
        state.PauseTiming();
        store.deleteList(QStringLiteral("Big List"));
        state.ResumeTiming();
    }
}
BENCHMARK(NewList1000Values)->Unit(benchmark::kMillisecond);

void Floor_Insert1000Values(benchmark::State& state) {
    SeededFile f;
    // The table is created once, before the loop; inserts name only item, so serial is filled by
    // AUTOINCREMENT.
    f.db.execute(QStringLiteral("CREATE TABLE Big_List (serial integer PRIMARY KEY "
                                "AUTOINCREMENT,item Text)"));
    const QStringList values = names(1000, "Value");
    for (auto _ : state) {
        if (!insertLoop(f.db, QStringLiteral("INSERT INTO Big_List(item) VALUES(?)"), values))
            state.SkipWithError("insert failed");
        state.PauseTiming();
        f.db.execute(QStringLiteral("DELETE FROM Big_List"));
        state.ResumeTiming();
    }
}
BENCHMARK(Floor_Insert1000Values)->Unit(benchmark::kMillisecond);

} // namespace
