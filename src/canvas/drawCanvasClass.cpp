/*
 * Keeps the canvas's lists and the references into them in step, hands out group ids and holds the
 * one slot through which the canvas is reached. Emptying or replacing lists always ends in
 * clearReferences, which resets the gesture state that pointed into the old objects and clamps the
 * marker index. Group ids start from a clock reading and step past every id in use. theCanvas
 * fills the slot on demand, currentCanvas only reads it, and ScopedCanvas swaps its own canvas in
 * for its lifetime.
 */
#include "canvas/drawCanvasClass.h"

#include "canvas/DragLayers.h"

#include "platform/Input.h"

#include <cmath>
#include <utility>

namespace dy {

namespace {
std::shared_ptr<drawCanvasClass>& canvasSlot() {
    static std::shared_ptr<drawCanvasClass> slot;
    return slot;
}
} // namespace

drawCanvasClass::drawCanvasClass() = default;
drawCanvasClass::~drawCanvasClass() = default;

void drawCanvasClass::setHost(CanvasHost* host) noexcept {
    // A null host falls back to the canvas's own plain host, so host() never dereferences null.
    host_ = host ? host : &plainHost_;
}

void drawCanvasClass::endFormationEdit() {
    // The host is told only when inedit was true, so a second call tells it nothing.
    if (!std::exchange(inedit, false)) return;
    host().formationEditEnded();
}

void drawCanvasClass::clearReferences(unsigned which) {
    if (which & kObjectListBit) {
        currentObject.reset();
        // A line tool's first click and a polygon being entered belong to the drawing that
        // goes: the next click starts afresh.
        pendingPolygon.reset();
        completedPendingPolygon = false;
        firstdownx = firstdowny = secdownx = secdowny = 0;
        obji = 0;
        targi = 0;
        controli = 0;
        draggingtoselect = false;
        actuallydragged = false;
        shiftkey = false;
        shiftrelease = false;
        draghandle = 0;
        dragvert = 0;
        draghorz = 0;
        pressHit_.reset();
        clickedLast_.reset();
        dropDragLayers();
    }
    if (which & kMarkerListBit) {
        // An out-of-range index falls back to the last list; with 3 lists, index 5 becomes 3.
        if (currentmarkerlist > markerlist.ubound() || currentmarkerlist < 0)
            currentmarkerlist = markerlist.ubound();
    }
}

void drawCanvasClass::emptyLists(unsigned which) {
    if (which & kObjectListBit) objectList.clear();
    if (which & kGroupListBit) grouplist.clear();
    if (which & kMarkerListBit) markerlist.clear();
    clearReferences(which);
}

void drawCanvasClass::replaceLists(SlotList<ShapePtr> objects, SlotList<GroupPtr> groups,
                                   SlotList<MarkerListPtr> markers) {
    objectList.swap(objects);
    grouplist.swap(groups);
    markerlist.swap(markers);
    clearReferences(kAllCanvasLists);
}

GroupIdSet drawCanvasClass::groupIdsInUse() const {
    GroupIdSet used;
    for (const GroupPtr& g : grouplist)
        if (g) used.insert(g->name);
    for (const ShapePtr& o : objectList)
        if (o)
            for (double id : o->grouplist)
                used.insert(id);
    return used;
}

double drawCanvasClass::nextFreeGroupId(double candidate, const GroupIdSet& used) {
    // 0 is what a loose object's slot 0 holds: never an id.
    if (!std::isfinite(candidate)) candidate = 0;
    // Example: candidate 5 with 5 and 6 in use gives 7; a non-finite candidate starts from 0,
    // which is never kept.
    while (candidate == 0 || used.count(candidate)) {
        const double next = candidate + 1;
        // Beyond 2^53 adding 1 changes nothing; step to the next representable value.
        candidate = next != candidate ? next : std::nextafter(candidate, HUGE_VAL);
    }
    return candidate;
}

double drawCanvasClass::uniqueGroupId(double candidate) const {
    return nextFreeGroupId(candidate, groupIdsInUse());
}

double drawCanvasClass::groupIdFromSeconds() const {
    return uniqueGroupId(std::floor(tickClock().dateSeconds()));
}

double drawCanvasClass::groupIdFromMicroseconds() const {
    return uniqueGroupId(std::floor(tickClock().microseconds()));
}

drawCanvasClass* currentCanvas() noexcept {
    return canvasSlot().get();
}

drawCanvasClass& theCanvas() {
    auto& slot = canvasSlot();
    if (!slot) slot = std::make_shared<drawCanvasClass>();
    return *slot;
}

ScopedCanvas::ScopedCanvas()
    : canvas_(std::make_shared<drawCanvasClass>()), previous_(canvasSlot()) {
    canvasSlot() = canvas_;
}

ScopedCanvas::~ScopedCanvas() {
    canvasSlot() = previous_;
}

} // namespace dy
