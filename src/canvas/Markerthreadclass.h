#pragma once
// One marker list, the element of the canvas's markerlist. A plain record; the marker-list
// panel gives it its behaviour.
#include "platform/Color.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace dy {

struct Markerthreadclass {
    double name = 0;        // identifier; never set, not stored
    Color dotcolor;         // fill colour of the list's markers
    Color textcolor;        // colour of their numbers
    QString givenname;      // the list's name; its markers carry it in markerlistname
    std::int32_t count = 0; // markers numbered so far; the next shows count + 1
};

using MarkerListPtr = std::shared_ptr<Markerthreadclass>;

// A list as the panel makes it: grey dots, white numbers, nothing numbered yet.
MarkerListPtr newMarkerList(const QString& name);

} // namespace dy
