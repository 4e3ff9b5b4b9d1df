/*
 * Describes the drawing document's records as static tables of Field entries. Each entry gives a
 * value's name, its wire type and how it is reached on the object, and a number may also carry a
 * gate and a read limit. An object record is a kind Long, then the box table, then the common
 * table, then the tail that tailOf picks from the kind code and tailFields turns into a table.
 * Groups and marker lists have one table each. Because writer and reader walk the same arrays, an
 * entry's place in its array is its place in the record. The minimum-size functions add up these
 * tables so the reader can bound record counts.
 */
#include "canvas/DocumentLayout.h"

#include "shapes/ObjectKind.h"

#include <array>

namespace dy::doc {

namespace {

using S = shapeClass;
using W = Wire;

// Indexed by fieldtype code, so this order fixes each name's code; backgroundName and
// backgroundCode both read it.
constexpr const char* kBackgrounds[] = {
    "full field",          "half field",         "penalty area",
    "penalty area (vert)", "quad - upper left",  "quad - upper right",
    "quad - lower left",   "quad - lower right", "none",
};

// Line size goes through getLineSize and setLineSize instead of a member pointer, so reading a
// document sets it by the same method the program uses.
const IntAccess<S> kPenSize{[](const S& o) { return o.getLineSize(); },
                            [](S& o, std::int32_t n) { o.setLineSize(n); }};

// Positions take the coordinate limit and extents the size limit, so a width or height down to
// -2000 is accepted.
const Field<S> kBox[] = {
    {"left", W::Long, &S::left, Gate::Always, kCoordinateLimit},
    {"top", W::Long, &S::top, Gate::Always, kCoordinateLimit},
    {"width", W::Long, &S::width, Gate::Always, kSizeLimit},
    {"height", W::Long, &S::height, Gate::Always, kSizeLimit},
};

const Field<S> kCommon[] = {
    {"line size", W::Long, kPenSize},
    {"borderclr", W::Colour, &S::borderclr},
    {"borderop", W::Long, &S::borderop, Gate::Always, kOpacityLimit},
    {"borderwdth", W::Long, &S::borderwdth, Gate::Always, kBorderWidthLimit},
    {"fillclr", W::Colour, &S::fillclr},
    {"fillop", W::Long, &S::fillop, Gate::Always, kOpacityLimit},
    {"locked", W::Boolean, &S::locked},
    {"x1", W::Long, &S::x1, Gate::Always, kCoordinateLimit},
    {"x2", W::Long, &S::x2, Gate::Always, kCoordinateLimit},
    {"y1", W::Long, &S::y1, Gate::Always, kCoordinateLimit},
    {"y2", W::Long, &S::y2, Gate::Always, kCoordinateLimit},
    {"selected", W::Byte, &S::selected},
    {"grouplist", W::IdList, &S::grouplist},
};

// Used only by kind codes 0 and 1 (circle and rectangle).
const Field<S> kShapeTail[] = {
    {"polyobject", W::Boolean, &S::polyobject},
    {"rotatex", W::Long, &S::rotatex, Gate::Always, kCoordinateLimit},
    {"rotatey", W::Long, &S::rotatey, Gate::Always, kCoordinateLimit},
    {"rotatradians", W::Double, &S::rotatradians},
};

const Field<S> kPolygonTail[] = {
    {"text", W::Str, &S::text},
};

// Used by kinds 4, 7 and 19; its text and rotation entries carry Gate::LongFigures where the shape
// and text-box tails use Gate::Always for the same names.
const Field<S> kPlayerTail[] = {
    {"ghost", W::Boolean, &S::ghost},
    {"picref", W::Long, &S::picref},
    {"pictureobject", W::Boolean, &S::pictureobject},
    {"text", W::Str, &S::text, Gate::LongFigures},
    {"textfont", W::Str, &S::textfont, Gate::LongFigures},
    {"bold", W::Boolean, &S::bold, Gate::LongFigures},
    {"fontsize", W::Long, &S::fontsize, Gate::LongFigures, kFontSizeLimit},
    {"italic", W::Boolean, &S::italic, Gate::LongFigures},
    {"underline", W::Boolean, &S::underline, Gate::LongFigures},
    {"rotatex", W::Long, &S::rotatex, Gate::LongFigures, kCoordinateLimit},
    {"rotatey", W::Long, &S::rotatey, Gate::LongFigures, kCoordinateLimit},
    {"rotatradians", W::Double, &S::rotatradians, Gate::LongFigures},
};

// This is the only table that uses Gate::Alignment, and only for its last entry.
const Field<S> kTextBoxTail[] = {
    {"text", W::Str, &S::text},
    {"textfont", W::Str, &S::textfont},
    {"bold", W::Boolean, &S::bold},
    {"fontsize", W::Long, &S::fontsize, Gate::Always, kFontSizeLimit},
    {"italic", W::Boolean, &S::italic},
    {"stringheight", W::Long, &S::stringheight, Gate::Always, kSizeLimit},
    {"underline", W::Boolean, &S::underline},
    {"wrapwidth", W::Long, &S::wrapwidth, Gate::Always, kWrapWidthLimit},
    {"pictureobject", W::Boolean, &S::pictureobject},
    {"alignment", W::Long, &S::alignment, Gate::Alignment},
};

// Shared by the nine kinds whose kTails row is Path; interval and endgap take kPathSpacingLimit,
// whose lower end is 1, so zero is outside their range.
const Field<S> kPathTail[] = {
    {"c0x", W::Long, &S::c0x, Gate::Always, kCoordinateLimit},
    {"c0y", W::Long, &S::c0y, Gate::Always, kCoordinateLimit},
    {"c1x", W::Long, &S::c1x, Gate::Always, kCoordinateLimit},
    {"c1y", W::Long, &S::c1y, Gate::Always, kCoordinateLimit},
    {"cot", W::Long, &S::cot},
    {"cotx", W::Long, &S::cotx, Gate::Always, kCoordinateLimit},
    {"coty", W::Long, &S::coty, Gate::Always, kCoordinateLimit},
    {"endgap", W::Long, &S::endgap, Gate::Always, kPathSpacingLimit},
    {"interval", W::Long, &S::interval, Gate::Always, kPathSpacingLimit},
    {"order", W::Long, &S::order},
    {"orderchanged", W::Boolean, &S::orderchanged},
    {"parametric", W::Boolean, &S::parametric},
    {"segments", W::Long, &S::segments, Gate::Always, kSegmentsLimit},
};

const Field<S> kFigureTail[] = {
    {"ghost", W::Boolean, &S::ghost},
    {"picref", W::Long, &S::picref},
    {"pictureobject", W::Boolean, &S::pictureobject},
};

const Field<S> kMarkerTail[] = {
    {"text", W::Str, &S::text},
    {"markerlistname", W::Str, &S::markerlistname},
    {"pictureobject", W::Boolean, &S::pictureobject},
};

using G = Groupclass;
// The group id is a Double, the same type as the ids in an object's grouplist. Width and height
// use kGroupSizeLimit, which works out to -2000..22000.
const Field<G> kGroup[] = {
    {"name", W::Double, &G::name},
    {"groupleft", W::Long, &G::groupleft, Gate::Always, kCoordinateLimit},
    {"grouptop", W::Long, &G::grouptop, Gate::Always, kCoordinateLimit},
    {"groupwidth", W::Long, &G::groupwidth, Gate::Always, kGroupSizeLimit},
    {"groupheight", W::Long, &G::groupheight, Gate::Always, kGroupSizeLimit},
    {"selected", W::Boolean, &G::selected},
    {"locked", W::Boolean, &G::locked},
};

using M = Markerthreadclass;
// count takes a limit that is symmetric around zero, so a negative count is within range.
const Field<M> kMarkerList[] = {
    {"count", W::Long, &M::count, Gate::Always, kMarkerCountLimit},
    {"dotcolor", W::Colour, &M::dotcolor},
    {"givenname", W::Str, &M::givenname},
    {"textcolor", W::Colour, &M::textcolor},
};

// Tails by kind code 0..22.
constexpr Tail kTails[] = {
    Tail::Shape,   // 0 circleClass
    Tail::Shape,   // 1 rectClass
    Tail::None,    // 2 straightarrowClass
    Tail::Polygon, // 3 polygonClass
    Tail::Player,  // 4 defendClass
    Tail::TextBox, // 5 textClass
    Tail::Path,    // 6 DOTarrowclass
    Tail::Player,  // 7 Attackclass
    Tail::Figure,  // 8 ballclass
    Tail::None,    // 9 lineclass
    Tail::Path,    // 10 CIRCLEarrowclass
    Tail::Path,    // 11 footprintclass
    Tail::Figure,  // 12 Goalieclass
    Tail::Figure,  // 13 Coneclass
    Tail::Figure,  // 14 Flagclass
    Tail::Path,    // 15 rectarrowclass
    Tail::Path,    // 16 curvedarrowclass
    Tail::Marker,  // 17 Markerclass
    Tail::Path,    // 18 CurvedLineClass
    Tail::Player,  // 19 neutralClass
    Tail::Path,    // 20 shotClass
    Tail::Path,    // 21 dribbleClass
    Tail::Path,    // 22 PressureLineClass
};
// Compilation fails if a kind is added to ObjectKind without a row here; tailOf indexes by the
// code itself, so row i must belong to kind i.
static_assert(std::size(kTails) == ObjectKind::last + 1);

} // namespace

// Example: major 2, minor 3, bug 1 gives 231.
std::int32_t currentVersion() {
    return DRILLYARD_VERSION_MAJOR * 100 + DRILLYARD_VERSION_MINOR * 10 + DRILLYARD_VERSION_BUG;
}

// A code outside 0..8 gives an empty QString instead of indexing past the table.
QString backgroundName(std::int32_t fieldtype) {
    if (fieldtype < 0 || fieldtype >= static_cast<std::int32_t>(std::size(kBackgrounds))) return {};
    return QString::fromLatin1(kBackgrounds[fieldtype]);
}

// Linear scan that ignores letter case: "Half Field" gives 1, and backgroundName(1) returns it as
// "half field".
std::int32_t backgroundCode(const QString& name) {
    for (std::size_t i = 0; i < std::size(kBackgrounds); ++i)
        if (name.compare(QLatin1String(kBackgrounds[i]), Qt::CaseInsensitive) == 0)
            return static_cast<std::int32_t>(i);
    // Any name that matches no entry after the case-insensitive compare ends up here.
    return -1;
}

Tail tailOf(std::int32_t kind) {
    // Range check comes before indexing, so 255 and -1 both give None; 2 and 9 give None through
    // their own rows.
    if (kind < ObjectKind::first || kind > ObjectKind::last) return Tail::None;
    return kTails[kind];
}

std::span<const Field<S>> boxFields() {
    return kBox;
}
std::span<const Field<S>> commonFields() {
    return kCommon;
}

// An empty span for None means a caller that walks the tail reads or writes nothing after the
// common part.
std::span<const Field<S>> tailFields(Tail tail) {
    switch (tail) {
    case Tail::None:
        return {};
    case Tail::Shape:
        return kShapeTail;
    case Tail::Polygon:
        return kPolygonTail;
    case Tail::Player:
        return kPlayerTail;
    case Tail::TextBox:
        return kTextBoxTail;
    case Tail::Path:
        return kPathTail;
    case Tail::Figure:
        return kFigureTail;
    case Tail::Marker:
        return kMarkerTail;
    }
    // Reached only by a Tail value outside the enumerators, which gets the same empty span as
    // None.
    return {};
}

std::span<const Field<G>> groupFields() {
    return kGroup;
}
std::span<const Field<M>> markerListFields() {
    return kMarkerList;
}

// The kind Long plus the box and common parts. No tail is counted because None adds nothing, so
// this is the floor for every kind.
qint64 minimumObjectBytes() {
    return minimumBytes(Wire::Long) + minimumBytes(boxFields()) + minimumBytes(commonFields());
}
qint64 minimumGroupBytes() {
    return minimumBytes(groupFields());
}
qint64 minimumMarkerListBytes() {
    return minimumBytes(markerListFields());
}

} // namespace dy::doc
