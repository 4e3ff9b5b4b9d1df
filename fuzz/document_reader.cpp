// Fuzzes the drawing document reader: any bytes either give a document or are refused,
// without a crash, a hang or a sanitizer report. A document that is accepted is written
// again, and reading that gives the same document: written again, the same bytes. So does
// a drawing installed on a canvas, written, read and installed again. Every
// accepted document is also painted on a canvas and at print scale, so that libFuzzer's
// -timeout catches documents that paint slowly.
#include "canvas/CanvasPipeline.h"
#include "canvas/DocumentCodec.h"
#include "canvas/ObjectFactory.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/shapeClass.h"

#include <QGuiApplication>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

using namespace dy;

namespace {

doc::ObjectMaker maker() {
    return [](std::int32_t kind, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height) {
        return makeObject(kind, left, top, width, height, FactoryInputs{});
    };
}

QByteArray rewrite(const doc::DocumentContent& c) {
    BinaryStream out;
    doc::writeDocument(out, c.fieldtype, c.objects, c.groups, c.markerLists);
    return out.data();
}

// White pictures of one size, each new (with its own graphics state) over the same pixels,
// whitened again: a print page is 31 MB, and allocating and first touching it anew for every
// input took most of an input's time under the sanitizers.
class WhitePictures {
public:
    WhitePictures(int width, int height)
        : width_(width), height_(height), pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(
                                              std::size_t(width) * std::size_t(height))) {}

    std::unique_ptr<Picture> next() {
        // The image only borrows the pixels; the picture writes into them in place.
        QImage image(reinterpret_cast<uchar*>(pixels_.get()), width_, height_, width_ * 4,
                     QImage::Format_RGB32);
        image.fill(Qt::white); // in Qt's code, outside the fuzzer's coverage counting
        return std::make_unique<Picture>(std::move(image));
    }

private:
    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[]> pixels_; // whitened by next()
};

// Paints the drawing as the canvas shows it, then every object as a print copy of itself
// on a page at four times the scale.
void paintEverything(drawCanvasClass& canvas) {
    static WhitePictures surfaces(kCanvasWidth, kCanvasHeight);
    const std::unique_ptr<Picture> surface = surfaces.next();
    PlainCanvasHost& host = canvas.plainHost();
    host.opened = true;
    host.visible = true;
    host.surface = &surface->graphics();
    canvas.redraw();
    canvas.redraw(); // a repaint, with whatever the first paint kept

    constexpr double kScale = 4;
    static WhitePictures pages(int(kCanvasWidth * kScale), int(kCanvasHeight * kScale));
    const std::unique_ptr<Picture> pagePicture = pages.next();
    Picture& page = *pagePicture;
    PrintState& print = printState();
    const PrintState saved = print;
    print.printison = true;
    print.printmultx = kScale;
    print.printmulty = kScale;
    for (std::int32_t i = 1; i <= canvas.objectList.ubound(); ++i) {
        shapeClass* o = canvas.objectList[i].get();
        if (!o) continue;
        o->isprintobject = true;
        try {
            canvas.drawObjectAt(page.graphics(), i);
        } catch (...) {
        }
        o->isprintobject = false;
    }
    print = saved;
    host.surface = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Painting text needs a GUI application (offscreen).
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto content = doc::parseDocument(bytes, maker());
    if (!content) return 0;

    const QByteArray once = rewrite(*content);
    auto again = doc::parseDocument(once, maker());
    if (!again) std::abort(); // our own output must read back
    if (rewrite(*again) != once) std::abort();

    // Swapping the document into a canvas must work for everything the reader accepts.
    // Installing may change the drawing (field players take the theme's box), but an
    // installed drawing, written, read and installed again, gives the same bytes.
    ScopedCanvas canvas;
    doc::installDocument(*canvas, std::move(*content));
    const QByteArray installed = doc::documentBytes(*canvas);
    {
        auto reread = doc::parseDocument(installed, maker());
        if (!reread) std::abort();
        ScopedCanvas second;
        doc::installDocument(*second, std::move(*reread));
        if (doc::documentBytes(*second) != installed) std::abort();
    }
    paintEverything(*canvas);
    return 0;
}
