#pragma once
// The layout of the drawing document, as tables: the header values, the object record's
// box and common part, the seven kind tails, the group record and the marker-list record.
// The writer and the reader walk these same tables (DocumentCodec.cpp).
#include "canvas/DocumentFields.h"
#include "canvas/MarkerCount.h"
#include "canvas/Markerthreadclass.h"
#include "shapes/Groupclass.h"
#include "shapes/shapeClass.h"

#include <QString>
#include <span>

namespace dy::doc {

// The tag that opens every document written since version 1 of the layout.
inline constexpr const char* kVersionTag = "Version";

// The version this program writes: major * 100 + minor * 10 + bug fix.
std::int32_t currentVersion();

// The background names by fieldtype code 0..8; "" for any other code.
QString backgroundName(std::int32_t fieldtype);
// The code of a background name (letter case ignored), or -1 when it is none of the nine.
std::int32_t backgroundCode(const QString& name);

// Limits applied on reading, so that painting and path sampling can take every value. The
// program keeps what it makes within them (AxisShift.h), so that what it writes reads back.
inline constexpr Limit kCoordinateLimit{-10000, 10000}; // positions, canvas pixels
inline constexpr Limit kSizeLimit{-2000, 2000};         // box widths and heights
// A group's box holds its members' boxes, which lie anywhere within the positions.
inline constexpr Limit kGroupSizeLimit{kSizeLimit.lo,
                                       kCoordinateLimit.hi - kCoordinateLimit.lo + kSizeLimit.hi};
inline constexpr Limit kOpacityLimit{0, 100};
inline constexpr Limit kBorderWidthLimit{0, 1000};
inline constexpr Limit kFontSizeLimit{0, 1000};
// A dropped line of text is as wide as it is; sums with positions stay far inside the int range.
inline constexpr Limit kWrapWidthLimit{-1000000, 1000000};
// Path spacing and start gap: beyond the length of any path within the coordinate limits.
inline constexpr Limit kPathSpacingLimit{1, 100000};
// Path kinds are made with 1000 segments, other kinds with 0; nothing computes with them.
inline constexpr Limit kSegmentsLimit{0, 1000};
inline constexpr Limit kMarkerCountLimit{-kMarkerCountReach, kMarkerCountReach};
// Picture variants: 1 a bunch of balls, 1..4 a goalkeeper's picture; 0 the plain picture.
inline constexpr std::int32_t kLastPictureVariant = 4;

enum class Tail { None, Shape, Polygon, Player, TextBox, Path, Figure, Marker };

// The tail that follows the common part for a stored kind code (None for 2, 9, 255 and
// every code outside 0..22).
Tail tailOf(std::int32_t kind);

// The four box Longs that follow the kind: left, top, width, height.
std::span<const Field<shapeClass>> boxFields();
// The rest of the common part: pen size to group ids.
std::span<const Field<shapeClass>> commonFields();
std::span<const Field<shapeClass>> tailFields(Tail tail);
std::span<const Field<Groupclass>> groupFields();
std::span<const Field<Markerthreadclass>> markerListFields();

// The fewest bytes an object record, a group record and a marker-list record can take.
qint64 minimumObjectBytes();
qint64 minimumGroupBytes();
qint64 minimumMarkerListBytes();

} // namespace dy::doc
