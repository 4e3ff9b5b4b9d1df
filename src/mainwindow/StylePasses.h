#pragma once
// The style panels' passes over the selection: every selected, unlocked object from the top
// of the stacking order down, restricted to a set of kinds.
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include <initializer_list>

namespace dy {

// Kinds a pass accepts; empty means every kind.
using KindSet = std::initializer_list<std::int32_t>;

inline bool kindIn(std::int32_t kind, KindSet kinds) {
    if (kinds.size() == 0) return true;
    for (std::int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// Calls f(object) on every selected, unlocked object of the kinds, from the highest index
// down; answers how many it visited.
template <typename F> int styleSelection(drawCanvasClass& canvas, KindSet kinds, F&& f) {
    int n = 0;
    for (std::int32_t i = canvas.objectCount(); i >= 1; --i) {
        shapeClass& o = *canvas.objectList[i];
        if (!o.selected || o.locked || !kindIn(o.kindCode(), kinds)) continue;
        f(o);
        ++n;
    }
    return n;
}

// Gives a field a value; answers whether it held another one.
template <typename T, typename V> bool assign(T& field, const V& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The same pass with f answering whether it changed the object (through assign); answers
// whether any object changed, the only case that is a change for the undo history.
template <typename F> bool restyleSelection(drawCanvasClass& canvas, KindSet kinds, F&& f) {
    bool changed = false;
    styleSelection(canvas, kinds, [&](shapeClass& o) { changed = f(o) || changed; });
    return changed;
}

} // namespace dy
