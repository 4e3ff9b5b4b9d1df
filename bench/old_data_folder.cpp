// Merging an old My Drawings into the data folder's own, as a start after an install to
// ~/.local does: 20 drawings against 5,000, and the floor of renaming the same drawings from
// one folder into the other. Goal: the cost grows with the number of drawings, not with its
// square: a drawing of the 5,000 costs at most 2 x one of the 20 ("per_drawing", seconds).
#include "app/OldDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

bool writeDrawing(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("drawing") == 7;
}

// The program's folder with state.range(0) drawings in My Drawings/Attacking, beside a data
// folder whose My Drawings/Attacking holds one of its own.
bool plant(const QTemporaryDir& home, int drawings) {
    const QString from = home.filePath(QStringLiteral("drillyard/My Drawings/Attacking"));
    const QString to = home.filePath(QStringLiteral("Drillyard/My Drawings/Attacking"));
    if (!QDir().mkpath(from) || !QDir().mkpath(to) ||
        !QDir().mkpath(home.filePath(QStringLiteral("drillyard/Resources"))) ||
        !writeDrawing(to + QStringLiteral("/Own.dyx")))
        return false;
    for (int i = 0; i < drawings; ++i)
        if (!writeDrawing(from + QStringLiteral("/Drill %1.dyx").arg(i))) return false;
    return true;
}

// The time of one drawing, beside the time of the whole.
void perDrawing(benchmark::State& state, int drawings) {
    state.counters["per_drawing"] =
        benchmark::Counter(double(drawings), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

void MergeOldDrawings(benchmark::State& state) {
    const int drawings = int(state.range(0));
    std::unique_ptr<QTemporaryDir> home;
    for (auto _ : state) {
        state.PauseTiming();
        home = std::make_unique<QTemporaryDir>(); // the last one is removed untimed
        if (!plant(*home, drawings)) state.SkipWithError("planting failed");
        state.ResumeTiming();
        const dy::DataFolderMove move =
            dy::moveCoachItems(home->filePath(QStringLiteral("drillyard")),
                               home->filePath(QStringLiteral("Drillyard")));
        if (move.moved != drawings || !move.left.isEmpty()) state.SkipWithError("merge failed");
    }
    perDrawing(state, drawings);
}
BENCHMARK(MergeOldDrawings)->Arg(20)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor: one rename(2) a drawing.
void Floor_RenameDrawings(benchmark::State& state) {
    const int drawings = int(state.range(0));
    std::unique_ptr<QTemporaryDir> home;
    for (auto _ : state) {
        state.PauseTiming();
        home = std::make_unique<QTemporaryDir>();
        if (!plant(*home, drawings)) state.SkipWithError("planting failed");
        const QByteArray from =
            QFile::encodeName(home->filePath(QStringLiteral("drillyard/My Drawings/Attacking/")));
        const QByteArray to =
            QFile::encodeName(home->filePath(QStringLiteral("Drillyard/My Drawings/Attacking/")));
        state.ResumeTiming();
        for (int i = 0; i < drawings; ++i) {
            const QByteArray name = "Drill " + QByteArray::number(i) + ".dyx";
            if (std::rename((from + name).constData(), (to + name).constData()) != 0)
                state.SkipWithError("rename failed");
        }
    }
    perDrawing(state, drawings);
}
BENCHMARK(Floor_RenameDrawings)->Arg(20)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
