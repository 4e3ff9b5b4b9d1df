// Creating the application database from nothing: the schema and every seed row in one
// transaction, and the whole first-start step (data folder, database, folder tree).
#include "platform/Database.h"
#include "app/DataFolder.h"
#include "app/Module1.h"
#include "platform/ScriptedUiServices.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void CreateTheDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        dy::Database db(dir.filePath(QStringLiteral("drillyard%1.rdb").arg(n++)));
        if (!db.createDatabaseFile() || !dy::createthedatabase(db))
            state.SkipWithError("create failed");
    }
}
BENCHMARK(CreateTheDatabase)->Unit(benchmark::kMillisecond);

void FirstStart(benchmark::State& state) {
    auto user = std::make_shared<dy::ScriptedUiServices>();
    dy::installUiServices(user);
    std::unique_ptr<QTemporaryDir> home;
    for (auto _ : state) {
        state.PauseTiming();
        home = std::make_unique<QTemporaryDir>(); // the last one is removed untimed
        qputenv("XDG_DATA_HOME", home->path().toUtf8());
        state.ResumeTiming();
        if (dy::checkforfiles() != dy::StartupOutcome::Ready)
            state.SkipWithError("start-up failed");
        dy::resetModule1();
    }
    if (!user->messages.isEmpty()) state.SkipWithError("start-up told the user something");
}
BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond);

} // namespace
