// A screenshot dropped onto a bug report well: the dropped picture's 64 x 64 preview, the
// quality-90 JPEG of the full picture and its base64 lines, against the floor of a bare
// JPEG encode of the same picture in the same run (goal: within 1.5x). A dropped PNG file
// adds its decoding, which the image library does; DropScreenshotFile shows that cost.
#include "windows/Screenshot.h"
#include "platform/PictureEncoding.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Something like a screen: gradients, panels and text, so the encoders have work to do.
QImage screen(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(40, 120, 60));
    g.setColorAt(1, QColor(220, 230, 240));
    p.fillRect(img.rect(), g);
    for (int y = 0; y < h; y += 40) {
        p.fillRect(20, y + 5, w / 3, 30, QColor(240, 240, 240));
        p.drawText(30, y + 25, QStringLiteral("Drill %1: overlap, cross, finish").arg(y));
    }
    return img;
}

QString screenFile(int w, int h) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen%1x%2.png").arg(w).arg(h));
    if (!QFile::exists(path)) screen(w, h).save(path, "PNG");
    return path;
}

void DropScreenshot(benchmark::State& state) {
    const QImage picture =
        screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto shot = dy::takeScreenshot(picture);
        if (!shot) state.SkipWithError("no screenshot");
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(DropScreenshot)->Args({800, 600})->Args({5120, 2880})->Unit(benchmark::kMillisecond);

void DropScreenshotFile(benchmark::State& state) {
    const QString path =
        screenFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const QImage picture = dy::readScreenshotFile(path);
        auto shot = dy::takeScreenshot(picture);
        if (!shot) state.SkipWithError("no screenshot");
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(DropScreenshotFile)->Args({800, 600})->Args({5120, 2880})->Unit(benchmark::kMillisecond);

void BareJpegEncode(benchmark::State& state) {
    const QImage picture =
        screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(dy::pictureToJPEGString(picture, 90));
}
BENCHMARK(BareJpegEncode)->Args({800, 600})->Args({5120, 2880})->Unit(benchmark::kMillisecond);

} // namespace
