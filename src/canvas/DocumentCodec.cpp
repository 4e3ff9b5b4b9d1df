#include "canvas/DocumentCodec.h"

#include "canvas/DocumentLayout.h"
#include "canvas/ObjectFactory.h"
#include "canvas/PlayerTheme.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace dy::doc {

namespace {

void writeObject(DocumentOutput& out, const shapeClass& o) {
    const std::int32_t kind = o.kindCode();
    out.writeLong(kind);
    writeFields(out, o, boxFields());
    writeFields(out, o, commonFields());
    writeFields(out, o, tailFields(tailOf(kind)));
}

// What path sampling and painting cannot take is brought into range.
void keepPaintable(shapeClass& o, Tail tail) {
    if (tail == Tail::Path) o.endgap = std::max(o.endgap, o.interval);
    if (!std::isfinite(o.rotatradians)) o.rotatradians = 0;
    // An unknown picture variant paints as the plain picture, and so does 0.
    if (o.picref < 0 || o.picref > kLastPictureVariant) o.picref = 0;
}

ShapePtr readObject(DocumentInput& in, const ObjectMaker& make, std::int32_t version) {
    const std::int32_t kind = in.readLong();
    std::int32_t box[4];
    const auto boxes = boxFields();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        box[k] = std::clamp(in.readLong(), boxes[k].limit.lo, boxes[k].limit.hi);
    ShapePtr o = make(kind, box[0], box[1], box[2], box[3]);
    if (!o) throw NilObjectException();
    readFields(in, *o, commonFields(), version);
    const Tail tail = tailOf(kind);
    readFields(in, *o, tailFields(tail), version);
    keepPaintable(*o, tail);
    return o;
}

// Group ids that name no group record are dropped: an object is in no group that does
// not exist; a NaN id is no id. Then group records that no object names are dropped too.
// Both look ups go through hashes, so a large document reads in time linear in its ids.
void dropUnknownGroupIds(DocumentContent& c) {
    std::unordered_set<double> names;
    for (const GroupPtr& g : c.groups)
        if (!std::isnan(g->name)) names.insert(g->name);
    std::unordered_set<double> used;
    for (const ShapePtr& o : c.objects) {
        SlotList<double>& ids = o->grouplist;
        for (int i = ids.ubound(); i >= 1; --i) {
            if (!names.count(ids[i]))
                ids.remove(i);
            else
                used.insert(ids[i]);
        }
    }
    SlotList<GroupPtr> kept;
    for (GroupPtr& g : c.groups)
        if (used.count(g->name)) kept.append(std::move(g));
    c.groups = std::move(kept);
}

} // namespace

void writeDocument(BinaryStream& stream, std::int32_t fieldtype, const SlotList<ShapePtr>& objects,
                   const SlotList<GroupPtr>& groups, const SlotList<MarkerListPtr>& markerLists) {
    DocumentOutput out(stream);
    out.writeStr(QString::fromLatin1(kVersionTag));
    out.writeLong(currentVersion());
    out.writeStr(backgroundName(fieldtype));
    out.writeLong(objects.ubound());
    out.writeLong(groups.ubound());
    for (const ShapePtr& o : objects)
        writeObject(out, *checkNotNil(o));
    for (const GroupPtr& g : groups)
        writeFields(out, *checkNotNil(g), groupFields());
    out.writeLong(markerLists.ubound());
    for (const MarkerListPtr& m : markerLists)
        writeFields(out, *checkNotNil(m), markerListFields());
}

void writeDocument(BinaryStream& stream, const drawCanvasClass& canvas) {
    writeDocument(stream, canvas.fieldtype, canvas.objectList, canvas.grouplist, canvas.markerlist);
}

QByteArray documentBytes(const drawCanvasClass& canvas) {
    BinaryStream stream;
    writeDocument(stream, canvas);
    return stream.data();
}

DocumentContent readDocument(BinaryStream& stream, const ObjectMaker& make) {
    DocumentInput in(stream);
    DocumentContent c;
    const QString first = QString::fromUtf8(in.readStrBytes());
    if (first.compare(QLatin1String(kVersionTag), Qt::CaseInsensitive) == 0) {
        c.version = in.readLong();
        c.fieldtype = backgroundCode(in.readStr());
    } else {
        // An untagged document begins with its background name; anything else is no
        // drawing document at all.
        c.fieldtype = backgroundCode(first);
        if (c.fieldtype < 0) throw DocumentDamaged("not a drawing document");
    }

    const std::int32_t objectCount = std::max(in.readLong(), 0);
    const std::int32_t groupCount = std::max(in.readLong(), 0);
    in.require(objectCount * minimumObjectBytes() + groupCount * minimumGroupBytes() +
                   minimumBytes(Wire::Long),
               "the counts are larger than the document can hold");

    for (std::int32_t i = 0; i < objectCount; ++i)
        c.objects.append(readObject(in, make, c.version));
    for (std::int32_t j = 0; j < groupCount; ++j) {
        auto g = std::make_shared<Groupclass>();
        readFields(in, *g, groupFields(), c.version);
        c.groups.append(std::move(g));
    }
    const std::int32_t listCount = in.readCount(minimumMarkerListBytes());
    for (std::int32_t k = 0; k < listCount; ++k) {
        auto m = std::make_shared<Markerthreadclass>();
        readFields(in, *m, markerListFields(), c.version);
        c.markerLists.append(std::move(m));
    }
    dropUnknownGroupIds(c);
    return c;
}

std::optional<DocumentContent> parseDocument(BinaryStream& stream, const ObjectMaker& make,
                                             QString* why) {
    try {
        return readDocument(stream, make);
    } catch (const DocumentDamaged& e) {
        if (why) *why = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<DocumentContent> parseDocument(const QByteArray& bytes, const ObjectMaker& make,
                                             QString* why) {
    BinaryStream stream(bytes);
    return parseDocument(stream, make, why);
}

ObjectMaker canvasObjectMaker(const drawCanvasClass& canvas) {
    return [inputs = canvas.factoryInputs()](std::int32_t kind, std::int32_t left, std::int32_t top,
                                             std::int32_t width, std::int32_t height) {
        return makeObject(kind, left, top, width, height, inputs);
    };
}

void installDocument(drawCanvasClass& canvas, DocumentContent&& content) {
    canvas.replaceLists(std::move(content.objects), std::move(content.groups),
                        std::move(content.markerLists));
    canvas.ensureMarkerList(); // a document without lists (another tool's, an older layout)
    fitPlayersToTheme(canvas); // a document keeps the boxes of the theme it was saved under
    if (content.fieldtype >= 0) canvas.fieldtype = content.fieldtype;
    canvas.endFormationEdit(); // a document on the canvas is no formation in edit
}

} // namespace dy::doc
