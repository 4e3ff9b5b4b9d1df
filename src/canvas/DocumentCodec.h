#pragma once
// The drawing document codec: one writer and one reader of the document's byte sequence,
// used by the document file (DocumentFile.h) and by the undo history over memory blocks.
//
// Reading builds new lists and checks every count and length against the bytes left; the
// canvas is touched only by installDocument, with a complete document.
#include "canvas/DocumentStreams.h"
#include "canvas/Markerthreadclass.h"
#include "platform/BinaryStream.h"
#include "platform/SlotList.h"
#include "shapes/Groupclass.h"
#include "shapes/shapeClass.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace dy {

class drawCanvasClass;

namespace doc {

// The drawing as a document holds it.
struct DocumentContent {
    std::int32_t version = 0;    // 0 for an untagged document
    std::int32_t fieldtype = -1; // -1: no known background is named; the canvas keeps its own
    SlotList<ShapePtr> objects;
    SlotList<GroupPtr> groups;
    SlotList<MarkerListPtr> markerLists;
};

// Makes a new object of a kind code with its box and the kind's defaults, in no list and
// without consulting the keyboard.
using ObjectMaker = std::function<ShapePtr(std::int32_t kind, std::int32_t left, std::int32_t top,
                                           std::int32_t width, std::int32_t height)>;

// Writes the whole document in the current layout. A null entry in a list throws
// NilObjectException; the stream's own write errors show in stream.ok().
void writeDocument(BinaryStream& stream, std::int32_t fieldtype, const SlotList<ShapePtr>& objects,
                   const SlotList<GroupPtr>& groups, const SlotList<MarkerListPtr>& markerLists);
void writeDocument(BinaryStream& stream, const drawCanvasClass& canvas);
// The canvas's drawing as a memory block (undo snapshots).
QByteArray documentBytes(const drawCanvasClass& canvas);

// Reads a whole document; throws DocumentDamaged when the bytes are no complete, valid
// document. Bytes after the last marker list are not read.
DocumentContent readDocument(BinaryStream& stream, const ObjectMaker& make);

// The same, without throwing: nothing when the bytes are damaged (why, when given, says how).
std::optional<DocumentContent> parseDocument(BinaryStream& stream, const ObjectMaker& make,
                                             QString* why = nullptr);
std::optional<DocumentContent> parseDocument(const QByteArray& bytes, const ObjectMaker& make,
                                             QString* why = nullptr);

// The object factory of the canvas (kind defaults from its current inputs), as a maker.
ObjectMaker canvasObjectMaker(const drawCanvasClass& canvas);

// Replaces the canvas's lists by the document's (clearing every reference into the old
// ones), gives the field players the current theme's box, sets fieldtype when the document
// names a background and ends a formation edit (inedit). Nothing else changes.
void installDocument(drawCanvasClass& canvas, DocumentContent&& content);

} // namespace doc
} // namespace dy
