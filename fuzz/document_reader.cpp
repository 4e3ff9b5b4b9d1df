// Fuzzes the drawing document reader: any bytes either give a document or are refused,
// without a crash, a hang or a sanitizer report. A document that is accepted is written
// again, and reading that gives the same document: written again, the same bytes.
#include "canvas/DocumentCodec.h"
#include "canvas/ObjectFactory.h"
#include "canvas/drawCanvasClass.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto content = doc::parseDocument(bytes, maker());
    if (!content) return 0;

    const QByteArray once = rewrite(*content);
    auto again = doc::parseDocument(once, maker());
    if (!again) std::abort(); // our own output must read back
    if (rewrite(*again) != once) std::abort();

    // Swapping the document into a canvas must work for everything the reader accepts.
    const std::int32_t fieldtype = content->fieldtype;
    ScopedCanvas canvas;
    doc::installDocument(*canvas, std::move(*content));
    if (fieldtype >= 0 && doc::documentBytes(*canvas) != once) std::abort();
    return 0;
}
